#include "Marlune1.h"

#include "EntryLine.h"
#include "Filter.h"
#include "TextForms.h"

void TForm1::connectFilterPages()
{
    connect(filtsource, &ListHolder::picked, this, run(&TForm1::filtsourceClick));
    connect(filtcomm, &ListHolder::picked, this, run(&TForm1::filtcommClick));
}

void TForm1::filtsourceClick()
{
    runFilter({filtsource, secret2, srcsum, sourceresult,
               QStringLiteral("Amount for Filtered item is  "), show1, srcitems, R4,
               &TForm1::BuildItemChart});
}

void TForm1::filtcommClick()
{
    runFilter({filtcomm, secret, commsum, commresult,
               QStringLiteral("Amount for Filtered Location is  "), nullptr, commitems, R5,
               &TForm1::BuildLocationChart});
}

// Both filters: collect the lines of the list whose text part is the selected line's, with
// their total and count, then hand the result to the Print page and the chart. A cost that
// does not read ends the run at its line, before the selection is cleared and anything off
// the page is touched.
void TForm1::runFilter(const FilterSet& set)
{
    set.total = 0;
    playSound(SecondSound);
    set.result->clearLines();

    const Filter::Collection found =
        Filter::collect(set.list->store(), set.list->line(set.list->selectedIndex()));
    set.total = found.total;
    set.result->setLines(found.lines);
    // The amount is written after every scanned line, so it ends as the total of the lines
    // walked; with none walked (an empty list, a failure at the first line) it is not written.
    if (found.scanned > 0) {
        const QString amount = Money::format(set.total, Money::Format::FourDigits, m_separators);
        if (set.hiddenAmount)
            set.hiddenAmount->setText(amount);
        set.resultBox->setText(set.resultText + amount);
    }
    if (found.failure)
        throw *found.failure;

    set.list->setSelectedIndex(-1);
    display->setStore(set.result->lineStore());
    display->appendLine(set.resultBox->text());
    // Runs the view's handler only when it was not chosen yet; it loads the display anew.
    set.view->setChecked(true);
    set.count->setText(countText(set.result->lineCount()));
    (this->*set.buildChart)();

    const QString amount = set.hiddenAmount
                               ? set.hiddenAmount->text()
                               : Money::format(set.total, Money::Format::FourDigits, m_separators);
    inform->setText(QStringLiteral("Amount ") + amount);
    things->setText(EntryLine::textPart(set.result->line(0)));
}

void TForm1::BuildItemChart()
{
    buildChart(*secret2);
}

void TForm1::BuildLocationChart()
{
    buildChart(*secret);
}

// One bar for each of the first 25 result lines: the cost with the blank after it as its
// value, the date as its label. A value that does not read ends the build at its line.
void TForm1::buildChart(const Memo& result)
{
    constexpr int maxBars = 25;
    Chart1->clearBars();
    const int n = result.lineCount();
    for (int i = 0; i < maxBars && i < n; ++i) {
        const QString line = result.line(i);
        const auto value = static_cast<double>(Money::readCost(EntryLine::chartValuePart(line)));
        Chart1->addBar(value, EntryLine::datePart(line), ChartView::barColour(i));
    }
}
