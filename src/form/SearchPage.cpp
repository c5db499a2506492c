#include "Marlune1.h"

#include "EntryLine.h"
#include "FindDialog.h"
#include "Search.h"
#include "Services.h"
#include "TextForms.h"

void TForm1::connectSearch()
{
    FindDialog1 = new FindDialog(this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    connect(searcher, &QPushButton::clicked, this, run(&TForm1::searcherClick));
    connect(FindDialog1, &FindDialog::find, this, run(&TForm1::FindDialog1Find));
    connect(FindDialog1, &FindDialog::closed, this, run(&TForm1::FindDialog1Close));
}

void TForm1::searcherClick()
{
    playSound(SecondSound);
    foundcount = 0;
    scorecap->setText(QStringLiteral("00"));
    FindDialog1->execute();
    searchpos = 0;
    viewfull->setSelectedIndex(-1);
}

// Each press walks on from searchpos to the next line holding the key; at the end of the list
// it reports so and asks the dialog to close, which happens after this handler has returned.
void TForm1::FindDialog1Find()
{
    const auto ShowFoundCount = [this] { scorecap->setText(countText(foundcount)); };

    viewfull->setEnabled(false);
    const QString key = Search::key(FindDialog1->findText());
    while (searchpos < viewfull->lineCount()) {
        const QString line = viewfull->line(searchpos);
        ++searchpos;
        if (Search::position(key, line) != 0) {
            ++foundcount;
            ShowFoundCount();
            viewfull->setSelectedIndex(searchpos - 1);
            playSound(SecondSound);
            cash->setText(EntryLine::costPart(line));
            showdate->setText(EntryLine::datePart(line));
            shower->setText(EntryLine::textPart(line));
            fixer->appendLine(line);
            return;
        }
    }
    m_services.showMessage(this,
                           QStringLiteral("   No More Matches for ") + FindDialog1->findText());
    viewfull->setSelectedIndex(-1);
    FindDialog1->requestClose();
    ShowFoundCount();
}

void TForm1::FindDialog1Close()
{
    viewfull->setEnabled(true);
    viewfull->setSelectedIndex(-1);
}
