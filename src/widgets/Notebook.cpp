/*
 * Leads page switches from the tab strip and from code through switchTo(), which asks
 * pageChanging() and shows the new page only if the answer allows it. The private tab strip
 * handles presses and arrow keys itself and calls back into the notebook instead of changing its
 * own index. Keys that QTabWidget would act on are ignored for the same reason.
 */
#include "Notebook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

// The tab strip routes every user switch through the notebook's change event.
class NotebookTabBar : public QTabBar
{
public:
    explicit NotebookTabBar(Notebook* notebook) : QTabBar(notebook), m_notebook(notebook) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        // Set even when the press hits the shown tab or the switch is refused, so the release
        // still reports clicked().
        m_pressed = true;
        const int index = tabAt(event->position().toPoint());
        if (index >= 0 && index != currentIndex())
            m_notebook->switchTo(index);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        event->accept();
        if (event->button() == Qt::LeftButton && wasPressed &&
            rect().contains(event->position().toPoint()))
            emit m_notebook->clicked();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            event->ignore();
            return;
        }
        event->accept();
        if (count() == 0)
            return;
        // Adding count() keeps the sum from going negative: with four pages, Left on page 0 gives
        // (0 - 1 + 4) % 4 = 3. With one page the result is the current index, so switchTo()
        // returns false and no click is reported.
        const int index = (currentIndex() + step + count()) % count();
        if (m_notebook->switchTo(index))
            emit m_notebook->clicked();
    }

    // The wheel would switch pages behind the change event's back.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    Notebook* m_notebook;
    bool m_pressed = false;
};

Notebook::Notebook(QWidget* parent) : QTabWidget(parent)
{
    // QTabWidget needs its tab bar replaced before the first page is added.
    setTabBar(new NotebookTabBar(this));
}

void Notebook::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+PageUp/PageDown would switch without the change event.
    event->ignore();
}

void Notebook::setActivePage(int index)
{
    switchTo(index);
}

// The first tab whose text is exactly the caption wins; without a match the page stays.
void Notebook::setActivePage(const QString& caption)
{
    for (int i = 0; i < count(); ++i) {
        if (tabText(i) == caption) {
            switchTo(i);
            return;
        }
    }
}

bool Notebook::switchTo(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return false;
    bool allowChange = true;
    // The answer is read as soon as emit returns, so a receiver must be connected directly. With
    // several receivers the last one to write decides.
    emit pageChanging(index, allowChange);
    if (!allowChange)
        return false;
    setCurrentIndex(index);
    return true;
}
