#pragma once

#include <QTabWidget>

// The tabbed notebook. Every switch of page, by mouse, keyboard or code, first asks
// pageChanging(); a left click released on the tab strip, and a switch made with an arrow key,
// then report clicked(). A switch made from code reports no click.
class Notebook : public QTabWidget
{
    Q_OBJECT
public:
    explicit Notebook(QWidget* parent = nullptr);

    // Shows a page from code. Showing the page already shown is no change.
    void setActivePage(int index);
    void setActivePage(const QString& caption);

signals:
    // Before the switch; clearing allowChange keeps the page shown.
    void pageChanging(int newTab, bool& allowChange);
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class NotebookTabBar;
    bool switchTo(int index);
};
