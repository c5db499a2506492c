#include "Marlune1.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMenu>

namespace {

// The line the Delete key removes: the one highlighted in the open drop-down list, or else the
// box's selected line (none right after a pick, since every pick clears it). The open list's
// current line counts only while it is highlighted: the list makes its first line current
// unmarked as it opens.
int markedLine(const ListHolder* box)
{
    const QAbstractItemView* list = box->view();
    if (!list->isVisible())
        return box->selectedIndex();
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void deleteMarkedLine(ListHolder* box, int key)
{
    if (key != Qt::Key_Delete)
        return;
    box->deleteLine(markedLine(box));
}

} // namespace

void TForm1::connectListDeletion()
{
    using KeyHandler = void (TForm1::*)(int, Qt::KeyboardModifiers);
    const std::pair<ListHolder*, KeyHandler> boxes[] = {
        {suppcombo, &TForm1::suppcomboKeyDown}, {commcombo, &TForm1::commcomboKeyDown},
        {viewfull, &TForm1::viewfullKeyDown},   {filtsource, &TForm1::filtsourceKeyDown},
        {filtcomm, &TForm1::filtcommKeyDown},
    };
    for (const auto& [box, keyDown] : boxes) {
        // An init-capture: clang 14 cannot capture a structured binding by name.
        connect(box, &ListHolder::keyDown, this,
                [this, handler = keyDown](int key, Qt::KeyboardModifiers modifiers) {
                    guarded([&] { (this->*handler)(key, modifiers); });
                });
    }

    connect(ClearFullList1, &QAction::triggered, this, run(&TForm1::ClearFullList1Click));
    connect(ClearSourceList1, &QAction::triggered, this, run(&TForm1::ClearSourceList1Click));
    connect(ClearCommodityList1, &QAction::triggered, this, run(&TForm1::ClearCommodityList1Click));
    connect(ClearSuggestions11, &QAction::triggered, this, run(&TForm1::ClearSuggestions11Click));
    connect(ClearSuggestions21, &QAction::triggered, this, run(&TForm1::ClearSuggestions21Click));
    connect(ClearAllLists1, &QAction::triggered, this, run(&TForm1::ClearAllLists1Click));

    for (QLineEdit* box : {viewresult, sourceresult, commresult}) {
        // The menu replaces the edit box's own.
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { popper->popup(box->mapToGlobal(at)); });
    }
}

void TForm1::suppcomboKeyDown(int key, Qt::KeyboardModifiers)
{
    deleteMarkedLine(suppcombo, key);
}

void TForm1::commcomboKeyDown(int key, Qt::KeyboardModifiers)
{
    deleteMarkedLine(commcombo, key);
}

void TForm1::viewfullKeyDown(int key, Qt::KeyboardModifiers)
{
    deleteMarkedLine(viewfull, key);
}

void TForm1::filtsourceKeyDown(int key, Qt::KeyboardModifiers)
{
    deleteMarkedLine(filtsource, key);
}

void TForm1::filtcommKeyDown(int key, Qt::KeyboardModifiers)
{
    deleteMarkedLine(filtcomm, key);
}

void TForm1::ClearFullList1Click()
{
    viewfull->clearLines();
}

void TForm1::ClearSourceList1Click()
{
    filtsource->clearLines();
}

void TForm1::ClearCommodityList1Click()
{
    filtcomm->clearLines();
}

void TForm1::ClearSuggestions11Click()
{
    suppcombo->clearLines();
}

void TForm1::ClearSuggestions21Click()
{
    commcombo->clearLines();
}

void TForm1::ClearAllLists1Click()
{
    filtcomm->clearLines();
    filtsource->clearLines();
    viewfull->clearLines();
    commcombo->clearLines();
    suppcombo->clearLines();
}
