#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// A find dialog that stays open beside its owner without blocking it: a find box, "Find Next",
// "Cancel" and a match-case box that is greyed out and never ticked. The find text stays from one
// opening to the next.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    QString findText() const;

    // Opens the dialog and returns at once; when it is already open, only brings it to the front.
    void execute();
    // Closes the dialog once control is back in the event loop, so the caller finishes first.
    void requestClose();

    void done(int result) override;

signals:
    // Find Next was pressed, by the button or Enter in the find box.
    void find();
    // The dialog closed: Cancel, its close box, Escape or a requested close.
    void closed();

private:
    void placeBesideOwner();

    QLineEdit* m_findBox;
    QPushButton* m_findNext;
    QPushButton* m_cancel;
    QCheckBox* m_matchCase;
    bool m_placed = false;
};
