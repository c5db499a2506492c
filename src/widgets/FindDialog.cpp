#include "FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent), m_findBox(new QLineEdit(this)), m_findNext(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_matchCase(new QCheckBox(this))
{
    setWindowTitle(tr("Find"));
    setModal(false);

    auto* label = new QLabel(tr("Fi&nd what:"), this);
    label->setBuddy(m_findBox);
    m_findBox->setObjectName(QStringLiteral("findBox"));
    m_findNext->setObjectName(QStringLiteral("findNext"));
    m_findNext->setText(tr("&Find Next"));
    m_findNext->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setText(tr("Cancel"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_matchCase->setText(tr("Match &case"));
    m_matchCase->setChecked(false);
    m_matchCase->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_findBox, 0, 1);
    grid->addWidget(m_findNext, 0, 2);
    grid->addWidget(m_matchCase, 1, 0, 1, 2);
    grid->addWidget(m_cancel, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_findBox->setMinimumWidth(240);

    // Enter in the find box presses the default button, Find Next.
    connect(m_findNext, &QPushButton::clicked, this, &FindDialog::find);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FindDialog::findText() const
{
    return m_findBox->text();
}

void FindDialog::execute()
{
    if (!isVisible()) {
        if (!m_placed)
            placeBesideOwner();
        show();
        m_findBox->setFocus();
        m_findBox->selectAll();
    }
    raise();
    activateWindow();
}

void FindDialog::requestClose()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                reject();
        },
        Qt::QueuedConnection);
}

// Every way of closing (Cancel, Escape, the close box, reject from code) ends here; hiding the
// dialog while its owner is destroyed does not.
void FindDialog::done(int result)
{
    QDialog::done(result);
    emit closed();
}

// The first opening puts the dialog at the owner's lower right corner, off the middle of the
// window where the owner shows what was found.
void FindDialog::placeBesideOwner()
{
    m_placed = true;
    QWidget* owner = parentWidget();
    if (!owner || !owner->isVisible())
        return;
    adjustSize();
    const QRect ownerFrame = owner->window()->frameGeometry();
    const QSize size = frameGeometry().size();
    QPoint topLeft(ownerFrame.right() - size.width() - 16,
                   ownerFrame.bottom() - size.height() - 16);
    if (const QScreen* screen = owner->screen()) {
        const QRect available = screen->availableGeometry();
        topLeft.setX(qBound(available.left(), topLeft.x(), available.right() - size.width()));
        topLeft.setY(qBound(available.top(), topLeft.y(), available.bottom() - size.height()));
    }
    move(topLeft);
}
