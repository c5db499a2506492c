#pragma once

#include "Wait.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <ostream>

// The real ways a user puts outside text into a box: the keys, the context menu's Paste, a
// middle click with the X11 selection, and a drop. Mouse input goes to a scroll area's viewport.
namespace PasteInput {

enum class Way { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

inline const char* name(Way way)
{
    switch (way) {
    case Way::CtrlV:
        return "CtrlV";
    case Way::ShiftInsert:
        return "ShiftInsert";
    case Way::ContextMenu:
        return "ContextMenu";
    case Way::MiddleClick:
        return "MiddleClick";
    case Way::Drop:
        return "Drop";
    }
    return "?";
}

inline void PrintTo(Way way, std::ostream* os)
{
    *os << name(way);
}

inline const Way allWays[] = {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::MiddleClick,
                              Way::Drop};

// Only the middle click needs what a platform may lack: a selection clipboard.
inline bool available(Way way)
{
    return way != Way::MiddleClick || QGuiApplication::clipboard()->supportsSelection();
}

inline QWidget* mouseTarget(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area ? area->viewport() : widget;
}

// Opens the context menu at `at`, as a right click does, and clicks its Paste entry.
inline bool pasteFromContextMenu(QWidget* widget, QPoint at)
{
    QWidget* target = mouseTarget(widget);
    // Qt Test's mouse clicks reach the widget directly, not through the window that would
    // turn a right click into a context menu request.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    if (!waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QStringLiteral("&Paste")) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return waitUntil([] { return !QApplication::activePopupWidget(); });
        }
    }
    menu->close();
    return false;
}

// A drag that enters the box at `at` and is dropped there, as from another program.
inline bool drop(QWidget* widget, const QString& text, QPoint at)
{
    QWidget* target = mouseTarget(widget);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// Puts `text` where the way takes it from and uses the way on the widget, which has the
// keyboard focus; the mouse ways act at `at`. False when the way could not be used.
inline bool put(Way way, QWidget* widget, const QString& text, QPoint at)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (way) {
    case Way::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        return true;
    case Way::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case Way::ContextMenu:
        clipboard->setText(text);
        return pasteFromContextMenu(widget, at);
    case Way::MiddleClick:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(mouseTarget(widget), Qt::MiddleButton, {}, at);
        return true;
    case Way::Drop:
        return drop(widget, text, at);
    }
    return false;
}

} // namespace PasteInput
