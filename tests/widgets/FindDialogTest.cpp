/*
 * Drives a find dialog with simulated clicks and keys and checks what it reports through its find
 * and closed signals. The fixture shows an owner window, creates the dialog as its child and looks
 * up the text box and two buttons by object name. The tests open a dialog with execute(), act on
 * it, and read visibility, text and signal counts. A QSignalSpy records only what is emitted after
 * it is created, so the spies are set up before the action they count.
 */
#include "FindDialog.h"
#include "Wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class FindDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.resize(900, 600);
        owner.show();
        // The owner is the Qt parent and deletes the dialog when the fixture goes, so no TearDown
        // is needed.
        dialog = new FindDialog(&owner);
        findBox = dialog->findChild<QLineEdit*>("findBox");
        findNext = dialog->findChild<QPushButton*>("findNext");
        cancel = dialog->findChild<QPushButton*>("cancel");
        // A fatal failure in SetUp() keeps the test body from running, so the tests may use these
        // pointers without checking them.
        ASSERT_TRUE(findBox && findNext && cancel);
    }

    QWidget owner;
    FindDialog* dialog = nullptr;
    QLineEdit* findBox = nullptr;
    QPushButton* findNext = nullptr;
    QPushButton* cancel = nullptr;
};

TEST_F(FindDialogTest, OffersFindBoxFindNextCancelAndAGreyedMatchCaseOnly)
{
    dialog->execute();
    // The ampersand marks the keyboard mnemonic and is stripped before comparing, so its place in
    // the caption does not matter.
    EXPECT_EQ(findNext->text().remove(u'&'), QStringLiteral("Find Next"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    const QList<QCheckBox*> checks = dialog->findChildren<QCheckBox*>();
    ASSERT_EQ(checks.size(), 1);
    EXPECT_FALSE(checks.front()->isEnabled());
    EXPECT_FALSE(checks.front()->isChecked());
    EXPECT_TRUE(dialog->findChildren<QRadioButton*>().isEmpty()) << "no direction choice";
    // Check boxes count as QAbstractButton too, so three means Find Next, Cancel and the one check
    // box; a further button of whatever kind fails here.
    EXPECT_EQ(dialog->findChildren<QAbstractButton*>().size(), 3);
    EXPECT_EQ(dialog->findText(), QString());
}

TEST_F(FindDialogTest, OpensBesideItsOwnerWithoutBlockingIt)
{
    dialog->execute();
    EXPECT_TRUE(dialog->isVisible()) << "execute returns with the dialog open";
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->parentWidget(), &owner);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(FindDialogTest, EachFindNextIsReportedByButtonAndByEnter)
{
    QSignalSpy finds(dialog, &FindDialog::find);
    dialog->execute();
    QTest::keyClicks(findBox, "bath");
    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(finds.count(), 1);
    // Return and the keypad's Enter are separate key codes, so both are pressed: one click and two
    // keys make three reports.
    QTest::keyClick(findBox, Qt::Key_Return);
    QTest::keyClick(findBox, Qt::Key_Enter);
    EXPECT_EQ(finds.count(), 3);
    EXPECT_EQ(dialog->findText(), QStringLiteral("bath"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FindDialogTest, EveryWayOfClosingIsReportedOnce)
{
    // The same dialog is reopened for each way in turn, so this also shows that it can be opened
    // again after being closed by the way before.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Cancel", [this] { QTest::mouseClick(cancel, Qt::LeftButton); }},
        {"Escape", [this] { QTest::keyClick(findBox, Qt::Key_Escape); }},
        {"CloseBox", [this] { dialog->close(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        // New spies in each round start from zero, which keeps one way's signals out of the next
        // way's count.
        QSignalSpy closes(dialog, &FindDialog::closed);
        QSignalSpy finds(dialog, &FindDialog::find);
        dialog->execute();
        closeIt();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(closes.count(), 1);
        EXPECT_EQ(finds.count(), 0);
    }
}

TEST_F(FindDialogTest, RequestedCloseWaitsForTheEventLoop)
{
    QSignalSpy closes(dialog, &FindDialog::closed);
    dialog->execute();
    bool visibleAfterRequest = false;
    // The handler runs inside mouseClick() below, so visibleAfterRequest is already set when the
    // click returns.
    QObject::connect(dialog, &FindDialog::find, dialog, [&] {
        dialog->requestClose();
        visibleAfterRequest = dialog->isVisible();
        EXPECT_EQ(closes.count(), 0) << "closed while the find handler still runs";
    });
    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_TRUE(visibleAfterRequest);
    EXPECT_EQ(closes.count(), 0);
    // The close comes at some later moment, so the test polls for it instead of expecting it after
    // a fixed step.
    EXPECT_TRUE(waitUntil([&] { return closes.count() == 1; }));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FindDialogTest, RequestedCloseOfAClosedDialogReportsNothing)
{
    QSignalSpy closes(dialog, &FindDialog::closed);
    dialog->execute();
    // The request is still pending when Cancel closes the dialog. When it is handled later it
    // finds nothing open; a second report would make the count 2.
    dialog->requestClose();
    QTest::mouseClick(cancel, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(closes.count(), 1);
}

TEST_F(FindDialogTest, KeepsItsTextAndOpeningItAgainOnlyBringsItToTheFront)
{
    QSignalSpy closes(dialog, &FindDialog::closed);
    dialog->execute();
    QTest::keyClicks(findBox, "lamp");
    dialog->execute();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(closes.count(), 0);
    EXPECT_EQ(dialog->findText(), QStringLiteral("lamp"));

    QTest::keyClick(findBox, Qt::Key_Escape);
    dialog->execute();
    EXPECT_EQ(dialog->findText(), QStringLiteral("lamp"));
    // Without the selection the typed letter would be added to the old text and give "lamps".
    QTest::keyClicks(findBox, "s");
    EXPECT_EQ(dialog->findText(), QStringLiteral("s")) << "reopening selects the old text";
}

TEST_F(FindDialogTest, DestroyedWhileOpenReportsNoClose)
{
    // This dialog is separate from the fixture's and is deleted here. Deleting it takes it out of
    // the owner's children, so the owner does not delete it again, and the spy can outlive it.
    auto* open = new FindDialog(&owner);
    QSignalSpy closes(open, &FindDialog::closed);
    open->execute();
    delete open;
    EXPECT_EQ(closes.count(), 0);
}

} // namespace
