#include "ListHolder.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QWheelEvent>
#include <algorithm>

// The drop-down list's rows, read from the holder's one copy of its lines.
class ListHolder::LineModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return lines.at(index.row());
    }

    void insertLine(int at, const QString& line)
    {
        beginInsertRows(QModelIndex(), at, at);
        lines.insert(at, line);
        endInsertRows();
    }
    void removeLine(int at)
    {
        beginRemoveRows(QModelIndex(), at, at);
        lines.remove(at);
        endRemoveRows();
    }
    void setLines(LineStore newLines)
    {
        beginResetModel();
        lines = std::move(newLines);
        endResetModel();
    }

    LineStore lines;
};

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

LineStore sortedIgnoringCase(const LineStore& lines)
{
    QStringList sorted = lines.toList();
    std::stable_sort(sorted.begin(), sorted.end(), lessIgnoringCase);
    return LineStore::fromList(sorted);
}
} // namespace

ListHolder::ListHolder(QWidget* parent) : QComboBox(parent), m_model(new LineModel(this))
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
    m_model->setLines(sortedIgnoringCase(store()));
}

const LineStore& ListHolder::store() const
{
    return m_model->lines;
}

// After the lines equal to `line`, so a new line goes after its equals.
int ListHolder::sortedPosition(const QString& line) const
{
    int low = 0;
    int high = lineCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (lessIgnoringCase(line, this->line(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void ListHolder::addLine(const QString& line)
{
    const int at = m_sorted ? sortedPosition(line) : lineCount();
    EditTextKeeper keeper(this);
    if (keeper.selected() >= at)
        keeper.selectionMovedTo(keeper.selected() + 1);
    m_model->insertLine(at, line);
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
    m_model->removeLine(i);
}

void ListHolder::clearLines()
{
    EditTextKeeper keeper(this);
    keeper.dropSelection();
    m_model->setLines(LineStore());
}

void ListHolder::setLines(const QStringList& lines)
{
    setStore(LineStore::fromList(lines));
}

void ListHolder::setStore(LineStore lines)
{
    EditTextKeeper keeper(this);
    keeper.dropSelection();
    m_model->setLines(m_sorted ? sortedIgnoringCase(lines) : std::move(lines));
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
