#include "Marlune1.h"

#include "Money.h"
#include "WaveList.h"

#include <iterator>

namespace {

constexpr int ViewFullListPage = 2;
constexpr int ChartPage = 5;

// Adds up the costs of the full list onto `total`. The display that shows the running total
// after each line ends up showing the last one, so `show` is handed only that: the total of
// every line or, when a cost does not read, of the lines before it, whose failure then ends the
// handler. An empty list, or a failure at the first line, shows nothing.
template <typename Show> void addUpFullList(Amount& total, const LineStore& lines, Show show)
{
    const Money::CostSum sum = Money::addCosts(lines, total);
    total = sum.total;
    if (sum.lines > 0)
        show(total);
    if (sum.failure)
        throw *sum.failure;
}

} // namespace

void TForm1::connectPageChanges()
{
    connect(tabber, &Notebook::pageChanging, this, [this](int newTab, bool& allowChange) {
        guarded([&] { tabberChange(newTab, allowChange); });
    });
    connect(tabber, &Notebook::clicked, this, run(&TForm1::tabberClick));
    connect(viewfull, &ListHolder::picked, this, run(&TForm1::viewfullClick));
}

void TForm1::FormShow()
{
    guarded([&] {
        things->move(Chart1->x() + 67, things->y());
        // Onto the zero that start-up left.
        addUpFullList(grandsum, viewfull->store(), [&](Amount total) {
            grand->setText(Money::format(total, Money::Format::FourDigits, m_separators));
        });
    });
}

void TForm1::tabberChange(int, bool&)
{
    playSound(FirstSound);
}

void TForm1::tabberClick()
{
    static const char* const captions[] = {
        "Quorvale ",
        "Quorvale Add Items",
        "Quorvale View Full List",
        "Quorvale Filter Items",
        "Quorvale Filter Locations",
        "Quorvale Chart",
        "Quorvale Print",
        "Quorvale Help",
    };
    const int index = tabber->currentIndex();
    if (index == ChartPage)
        chartseen = true;
    if (index >= 0 && index < static_cast<int>(std::size(captions)))
        setWindowTitle(QString::fromLatin1(captions[index]));
    // The search hits shown on the Print page are consumed: leave that view unchosen.
    if (index == ViewFullListPage)
        uncheckSearchResultsView();

    grandsum = 0;
    addUpFullList(grandsum, viewfull->store(), [&](Amount total) {
        grand->setText(Money::format(total, Money::Format::Short, m_separators));
        Chart1->setVisible(true);
    });
}

void TForm1::viewfullClick()
{
    Label18->setText(viewfull->line(viewfull->selectedIndex()));
    playSound(SecondSound);
    grandsum = 0;
    addUpFullList(grandsum, viewfull->store(), [&](Amount total) {
        viewresult->setText(QStringLiteral("Grand Total For all Items is  ") +
                            Money::format(total, Money::Format::FourDigits, m_separators));
    });
    viewfull->setSelectedIndex(-1);
}
