#pragma once

// The main form. Everything the program knows lives in its components: the five lists in the
// item lists of five combo boxes (ListHolder), the last filter results and the collected search
// hits in three memos, and a few totals and flags in the fields below. FormCreate fills the
// five lists from their files; FormDestroy writes them back. In between, each user event runs
// one handler (connected in connectEvents) inside guarded(): a PlatformError ends that handler
// and is shown in the error box, and the program goes on. A handler may set properties that
// run further handlers at once (checking a radio button, changing a name box's text).
// Nothing is kept up to date behind the user's back: totals, filter results, the chart and the
// print display are rebuilt from the lists only when their own trigger fires.

#include "Money.h"
#include "PlatformError.h"
#include "Separators.h"
#include "ui_Marlune1.h"

#include <QWidget>
#include <array>

class FindDialog;
class Services;
class WaveList;

class TForm1 : public QWidget, private Ui::TForm1
{
    Q_OBJECT
public:
    explicit TForm1(Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    // State fields.
    bool chartseen = false;
    Amount grandsum = 0;
    Amount srcsum = 0;
    Amount commsum = 0;
    qint32 searchpos = 0;
    qint32 foundcount = 0;

    // Form events.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormDestroy();

    // Add Items page.
    void ChooseClick();
    void suppboxKeyPress(QChar& Key);
    void commboxKeyPress(QChar& Key);
    void commboxChange();
    void suppcomboClick();
    void commcomboClick();
    void cashboxMouseUp();
    void entererClick();

    // Grand total and page changes.
    void tabberChange(int newTab, bool& allowChange);
    void tabberClick();
    void viewfullClick();

    // Print page.
    void R1Click();
    void R2Click();
    void R3Click();
    void R4Click();
    void R5Click();
    void R6Click();
    void modifyClick();
    void printmeClick();
    void displayKeyPress(QChar& Key);
    void chrtprnClick();

    // Item and location filters.
    void filtsourceClick();
    void filtcommClick();
    void BuildItemChart();
    void BuildLocationChart();

    // Search of the full list.
    void searcherClick();
    void FindDialog1Find();
    void FindDialog1Close();

    // Deleting and clearing lists.
    void suppcomboKeyDown(int key, Qt::KeyboardModifiers shift);
    void commcomboKeyDown(int key, Qt::KeyboardModifiers shift);
    void viewfullKeyDown(int key, Qt::KeyboardModifiers shift);
    void filtsourceKeyDown(int key, Qt::KeyboardModifiers shift);
    void filtcommKeyDown(int key, Qt::KeyboardModifiers shift);
    void ClearFullList1Click();
    void ClearSourceList1Click();
    void ClearCommodityList1Click();
    void ClearSuggestions11Click();
    void ClearSuggestions21Click();
    void ClearAllLists1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs one handler; a platform failure ends it and is shown in the error box.
    template <typename F> void guarded(F&& handler)
    {
        try {
            handler();
        } catch (const PlatformError& e) {
            showErrorBox(e.message());
        }
    }
    // A slot that runs a handler of the form inside guarded().
    auto run(void (TForm1::*handler)())
    {
        return [this, handler] { guarded([&] { (this->*handler)(); }); };
    }
    void showErrorBox(const QString& message);
    void centreOnScreen();
    // Every event of the form is connected here, page by page (each in its page's source).
    void connectEvents();
    void connectAddItemsPage();
    void connectPageChanges();
    void connectPrintPage();
    void connectFilterPages();
    void connectSearch();
    void connectListDeletion();
    void connectLayout();

    // The steps that the six views of the Print page share.
    void showInDisplay(QRadioButton* view, const LineStore& source);
    // Leaves no view of the Print page chosen when the search results were shown, and empties
    // the display then; R6's handler does not run.
    void uncheckSearchResultsView();

    // The components one filter works on.
    struct FilterSet
    {
        ListHolder* list;
        Memo* result;
        Amount& total;
        QLineEdit* resultBox;
        QString resultText;   // the result box's text before the amount
        QLabel* hiddenAmount; // the item filter's copy of its amount text
        QLabel* count;
        QRadioButton* view; // the Print page's view of the result
        void (TForm1::*buildChart)();
    };
    void runFilter(const FilterSet& set);
    void buildChart(const Memo& result);

    void loadHelpText();
    void SetupLayoutAndColours();
    void SetupSecondColours();
    void loadLists();
    // The wave list's sounds.
    static constexpr int FirstSound = 0;
    static constexpr int SecondSound = 1;
    void playSound(int index);

    struct ListFileBinding
    {
        ListHolder* holder;
        const char* fileName;
        bool writeBack; // false when the file exists but could not be read
    };
    std::array<ListFileBinding, 5> m_listFiles;

    Services& m_services;
    Separators m_separators;
    WaveList* mywave;
    FindDialog* FindDialog1 = nullptr; // a window of its own, not on a page
    bool m_shown = false;
};

// The one instance, created by Dorvun.
extern TForm1* Form1;
