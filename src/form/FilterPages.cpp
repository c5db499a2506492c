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
               QStringLiteral("Amount for Filtered item is  "), show1, srcitems});
}

void TForm1::filtcommClick()
{
    runFilter({filtcomm, secret, commsum, nullptr,
               QStringLiteral("Amount for Filtered Location is  "), nullptr, commitems});
}

// Both filters: collect the lines of the list whose text part is the selected line's, with
// their total and count. A cost that does not read ends the run at its line, before the
// selection is cleared and anything outside the page is touched.
void TForm1::runFilter(const FilterSet& set)
{
    set.total = 0;
    playSound(SecondSound);
    set.result->clearLines();

    const QString selected = set.list->line(set.list->selectedIndex());
    const int n = set.list->lineCount();
    QString written;
    for (int i = 0; i < n; ++i) {
        const QString line = set.list->line(i);
        if (Filter::matches(line, selected)) {
            set.total = Money::accumulate(set.total, Money::readCost(EntryLine::costPart(line)));
            set.result->appendLine(line);
        }
        // The amount stands after every scanned line, so a later failure leaves it as it was
        // after the line above; writing the same text again would change nothing.
        const QString amount = Money::format(set.total, Money::Format::FourDigits, m_separators);
        if (i == 0 || amount != written) {
            written = amount;
            if (set.hiddenAmount)
                set.hiddenAmount->setText(amount);
            if (set.resultBox)
                set.resultBox->setText(set.resultText + amount);
        }
    }

    set.list->setSelectedIndex(-1);
    set.count->setText(countText(set.result->lineCount()));
}
