#include "ListHolder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QWheelEvent>
#include <algorithm>

// QComboBox empties or overwrites its edit text when its model changes; this puts it back.
class ListHolder::EditTextKeeper
{
public:
    explicit EditTextKeeper(ListHolder* box)
        : m_box(box), m_text(box->currentText()), m_selected(box->currentIndex())
    {
        m_box->blockSignals(true);
    }
    ~EditTextKeeper()
    {
        if (m_selected >= 0 && m_selected < m_box->count())
            m_box->setCurrentIndex(m_selected);
        else
            m_box->setCurrentIndex(-1);
        m_box->blockSignals(false);
        if (m_box->lineEdit() && m_box->lineEdit()->text() != m_text)
            m_box->lineEdit()->setText(m_text);
    }
    // The selected line moved to another index, or (-1) is gone.
    void selectionMovedTo(int index) { m_selected = index; }
    void dropSelection() { m_selected = -1; }
    int selected() const { return m_selected; }

private:
    ListHolder* m_box;
    QString m_text;
    int m_selected;
};

namespace {
bool lessIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
} // namespace

ListHolder::ListHolder(QWidget* parent) : QComboBox(parent), m_model(new QStringListModel(this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setModel(m_model);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    // While the drop-down list is open its keys go to the list, not to the box.
    view()->installEventFilter(this);
    setCurrentIndex(-1);
    // QComboBox selects and activates the line that equals the typed text when editing
    // finishes (Return, or the focus leaving): typing a line's text is no pick.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this] { emit picked(); });
    // An open drop-down list keeps its size when lines come or go; laying it out again fits it
    // to the lines it now holds.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ListHolder::fitOpenList);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ListHolder::fitOpenList);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListHolder::fitOpenList);
}

void ListHolder::setSorted(bool sorted)
{
    if (sorted == m_sorted)
        return;
    m_sorted = sorted;
    if (!m_sorted)
        return;
    EditTextKeeper keeper(this);
    std::stable_sort(m_lines.begin(), m_lines.end(), lessIgnoringCase);
    m_model->setStringList(m_lines);
}

int ListHolder::sortedPosition(const QString& line) const
{
    return static_cast<int>(
        std::upper_bound(m_lines.cbegin(), m_lines.cend(), line, lessIgnoringCase) -
        m_lines.cbegin());
}

void ListHolder::addLine(const QString& line)
{
    const int at = m_sorted ? sortedPosition(line) : lineCount();
    EditTextKeeper keeper(this);
    if (keeper.selected() >= at)
        keeper.selectionMovedTo(keeper.selected() + 1);
    m_lines.insert(at, line);
    m_model->insertRows(at, 1);
    m_model->setData(m_model->index(at), line);
}

void ListHolder::deleteLine(int i)
{
    if (i < 0 || i >= lineCount())
        return;
    EditTextKeeper keeper(this);
    if (keeper.selected() == i)
        keeper.dropSelection();
    else if (keeper.selected() > i)
        keeper.selectionMovedTo(keeper.selected() - 1);
    m_lines.removeAt(i);
    m_model->removeRows(i, 1);
}

void ListHolder::clearLines()
{
    EditTextKeeper keeper(this);
    keeper.dropSelection();
    m_lines.clear();
    m_model->setStringList(m_lines);
}

void ListHolder::setLines(const QStringList& lines)
{
    EditTextKeeper keeper(this);
    keeper.dropSelection();
    m_lines = lines;
    if (m_sorted)
        std::stable_sort(m_lines.begin(), m_lines.end(), lessIgnoringCase);
    m_model->setStringList(m_lines);
}

void ListHolder::setSelectedIndex(int i)
{
    const int index = i >= 0 && i < lineCount() ? i : -1;
    // Selecting what is already selected changes nothing, not even the edit text.
    if (index == currentIndex())
        return;
    const bool blocked = blockSignals(true);
    setCurrentIndex(index);
    blockSignals(blocked);
}

bool ListHolder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit keyDown(key->key(), key->modifiers());
    }
    return QComboBox::eventFilter(watched, event);
}

void ListHolder::fitOpenList()
{
    if (!view()->isVisible())
        return;
    if (count() == 0)
        hidePopup();
    else
        showPopup();
}

void ListHolder::wheelEvent(QWheelEvent* event)
{
    // The wheel over the closed box would select and activate the next line.
    event->ignore();
}

void ListHolder::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    QComboBox::keyPressEvent(event);
}
