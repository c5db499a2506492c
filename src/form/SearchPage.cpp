#include "Marlune1.h"

#include "EntryLine.h"
#include "FindDialog.h"
#include "Search.h"
#include "Services.h"
#include "TextForms.h"

#include <algorithm>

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
    // The walk examines each line from searchpos on, advancing it past every line examined.
    const qsizetype hit = Search::findFrom(viewfull->store(), key, searchpos);
    if (hit >= 0) {
        searchpos = static_cast<qint32>(hit + 1);
        const QString line = viewfull->line(searchpos - 1);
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
    searchpos = std::max(searchpos, static_cast<qint32>(viewfull->lineCount()));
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
