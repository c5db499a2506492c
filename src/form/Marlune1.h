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

    // Grand total and page changes.
    void tabberChange(int newTab, bool& allowChange);

    // Print page.

    // Item and location filters.

    // Search of the full list.

    // Deleting and clearing lists.

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
    // Every event of the form is connected here, page by page (each in its page's source).
    void connectEvents();
    void connectAddItemsPage();
    void connectPageChanges();
    void connectPrintPage();
    void connectFilterPages();
    void connectSearch();
    void connectListDeletion();
    void connectLayout();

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
    bool m_shown = false;
};

// The one instance, created by Dorvun.
extern TForm1* Form1;
