#include "standin/host/core/account.h"

#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace standin {

QString Account::cookie() const
{
    return isSignedIn() ? "plotbay_user=" + QString::fromLatin1(QUrl::toPercentEncoding(m_userName)) : QString();
}

void Account::signIn(const QString &userName)
{
    const QString name = userName.trimmed();
    if (std::exchange(m_userName, name) == name)
        return;
    emit changed();
    emit profileChanged();
}

void Account::updateProfile()
{
    if (isSignedIn())
        emit profileChanged();
}

QDialog *Account::showSignInDialog()
{
    if (m_dialog && m_dialog->isVisible())
        return m_dialog;

    QWidget *owner = QApplication::activeModalWidget();
    m_dialog = new QDialog(owner ? owner : KxApplication::instance()->currentMainWindow());
    m_dialog->setObjectName("signInDialog");
    m_dialog->setWindowTitle(tr("Sign In"));
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto *name = new QLineEdit;
    name->setPlaceholderText(tr("Your name"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *confirm = buttons->addButton(tr("Sign In"), QDialogButtonBox::AcceptRole);
    confirm->setEnabled(false);

    auto *layout = new QVBoxLayout(m_dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("Sign in to use the store's templates. Any name will do.")));
    layout->addWidget(name);
    layout->addWidget(buttons);

    connect(name, &QLineEdit::textChanged, confirm,
            [confirm](const QString &text) { confirm->setEnabled(!text.trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::rejected, m_dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, name] {
        signIn(name->text());
        if (m_dialog)
            m_dialog->accept();
    });
    m_dialog->open();
    return m_dialog;
}

} // namespace standin

#include "moc_account.cpp"
