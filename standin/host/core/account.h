#pragma once

#include <QObject>
#include <QPointer>

class QDialog;

namespace standin {

/// Who is signed in to the store. The application owns it; the lite core shows it to the add-in.
class Account : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isSignedIn() const { return !m_userName.isEmpty(); }
    QString userName() const { return m_userName; }
    /// Empty while nobody is signed in.
    QString cookie() const;

    void signIn(const QString &userName);
    void signOut() { signIn({}); }
    /// The user's details, the picture among them, were changed elsewhere; the user stays signed in.
    void updateProfile();

    /// Asks for a name and returns at once. There is one such dialog at a time, named "signInDialog".
    QDialog *showSignInDialog();

signals:
    /// Someone else, or nobody, is signed in.
    void changed();
    /// What is known of the user changed: with each change of user, and on updateProfile().
    void profileChanged();

private:
    QString m_userName;
    QPointer<QDialog> m_dialog;
};

} // namespace standin
