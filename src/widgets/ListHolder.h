#pragma once

#include "LineStore.h"

#include <QComboBox>
#include <QStringList>

// A drop-down combo box whose item list is one of the program's lists. The edit field's text
// is not part of the list and survives every change of the list; the box selects nothing
// unless the user picks a line. A sorted holder keeps its lines in order without regard to
// case, a new line going after the lines equal to it.
class ListHolder : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool sorted READ isSorted WRITE setSorted)
public:
    explicit ListHolder(QWidget* parent = nullptr);

    bool isSorted() const { return m_sorted; }
    // Switching sorting on puts the lines in order again; the selected index stays.
    void setSorted(bool sorted);

    int lineCount() const { return static_cast<int>(store().size()); }
    // The line at index i, or an empty text outside the list.
    QString line(int i) const { return store().at(i); }
    QStringList lines() const { return store().toList(); }
    const LineStore& store() const;
    bool contains(const QString& line) const { return store().contains(line); }

    // Appends the line, or inserts it at its sorted place.
    void addLine(const QString& line);
    // Removes line i; an index outside the list removes nothing.
    void deleteLine(int i);
    void clearLines();
    // Replaces the whole list in one step.
    void setLines(const QStringList& lines);
    void setStore(LineStore lines);

    int selectedIndex() const { return currentIndex(); }
    // Selecting from code runs no pick; -1 leaves no line selected.
    void setSelectedIndex(int i);

signals:
    // The user chose a line in the list (a click on an entry, or an arrow key).
    void picked();
    // A key went down in the box, or in its open drop-down list, before either handles it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class EditTextKeeper;
    class LineModel;
    void fitOpenList();
    int sortedPosition(const QString& line) const;

    LineModel* m_model;
    bool m_sorted = false;
};
