// SPDX-License-Identifier: GPL-3.0-or-later

#include "tinfobox.h"

#include "fonts.h"
#include "formparts.h"
#include "linklabel.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace tarso {

namespace {

// The maker's lines, the same in both programs: who makes the programs and under which licence
// they may be had. The e-mail and the homepage are the build's settings (TARSO_CONTACT_MAIL and
// TARSO_HOMEPAGE), so that whoever ships the programs names their own.
struct Contact {
    // The first four texts are shown through tr(), while `mail` and `homepage` are shown and
    // opened as the build gives them, untranslated.
    const char *author;
    const char *freedom;
    const char *licence;
    const char *warranty;
    const char *mail;
    const char *homepage;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens when the
// constructor passes it to tr(). The context must stay the class's full name, or tr() finds no
// translation and shows the German text.
constexpr Contact Maker{
    QT_TRANSLATE_NOOP("tarso::TInfoBox", "Ein Spiel vom Tarso-Team"),
    QT_TRANSLATE_NOOP("tarso::TInfoBox", "Tarso ist freie Software:"),
    QT_TRANSLATE_NOOP("tarso::TInfoBox", "Lizenz GPL 3 oder später,"),
    QT_TRANSLATE_NOOP("tarso::TInfoBox", "ohne jede Gewährleistung"),
    TARSO_CONTACT_MAIL,
    TARSO_HOMEPAGE,
};

// The homepage as it is read: without its scheme and a closing slash.
QString readableAddress(const QString &address)
{
    QString readable = address;
    // Only lowercase letters followed by "://" at the very start match, so an address written
    // without a scheme passes unchanged.
    readable.remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
    if (readable.endsWith(QLatin1Char('/')))
        readable.chop(1);
    return readable;
}

// The parent owns the label, so callers may drop the returned pointer. `geometry` counts from the
// parent's top left corner, not the dialog's.
QLabel *label(QWidget *parent, const QString &text, const QRect &geometry, int pixelSize, bool bold = false)
{
    auto *created = new QLabel(text, parent);
    created->setGeometry(geometry);
    created->setFont(platform::uiFont(platform::FontFace::MsSansSerif, pixelSize, bold));
    return created;
}

} // namespace

TInfoBox::TInfoBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(tr("Info"));
    // Every child has a fixed position and no layout moves it, so the size must not change.
    setFixedSize(277, 263);
    platform::setBackground(this, platform::Silver);

    QFrame *mainPanel = platform::loweredPanel(this, QRect(9, 5, 260, 215));
    mainPanel->setObjectName(QStringLiteral("MainPanel"));

    ProgramIcon = new QLabel(mainPanel);
    ProgramIcon->setGeometry(20, 10, 32, 32);
    ProgramIcon->setScaledContents(true);

    // This text and the version's are placeholders; the public pointers let the dialog's user put
    // in the real ones.
    ProgramName = label(mainPanel, tr("Programmname"), QRect(70, 8, 170, 16), 13, true);
    platform::setTextColour(ProgramName, QColor(0, 0, 128));
    Version = label(mainPanel, tr("Version :"), QRect(70, 30, 170, 13), 11);

    platform::bevelLine(mainPanel, QRect(13, 70, 234, 5));
    label(mainPanel, tr(Maker.author), QRect(15, 77, 200, 13), 11);
    // The object names of these three lines do not describe their texts: "Strasse", for one, holds
    // the free software line.
    label(mainPanel, tr(Maker.freedom), QRect(70, 92, 170, 13), 11)->setObjectName(QStringLiteral("Strasse"));
    label(mainPanel, tr(Maker.licence), QRect(70, 107, 170, 13), 11)->setObjectName(QStringLiteral("Ort"));
    label(mainPanel, tr(Maker.warranty), QRect(70, 122, 170, 13), 11)->setObjectName(QStringLiteral("Telefon"));
    label(mainPanel, tr("EMail :"), QRect(70, 145, 32, 13), 11);
    label(mainPanel, tr("Homepage :"), QRect(70, 160, 58, 13), 11);

    EMailAdresse = new LinkLabel(QString::fromUtf8(Maker.mail),
                                 QUrl(QStringLiteral("mailto:") + QString::fromUtf8(Maker.mail)), mainPanel);
    // Both links start just right of their captions and end at x = 246: 107 + 139 here, 130 + 116
    // for the homepage.
    EMailAdresse->setGeometry(107, 145, 139, 13);
    const QString homepage = QString::fromUtf8(Maker.homepage);
    // The shortened text is only for reading; the QUrl keeps the scheme, which the desktop needs
    // to choose a program.
    Homepageadresse = new LinkLabel(readableAddress(homepage), QUrl(homepage), mainPanel);
    Homepageadresse->setGeometry(130, 160, 116, 13);
    // The links are not made by label(), so they get its font here.
    for (LinkLabel *link : {EMailAdresse, Homepageadresse})
        link->setFont(platform::uiFont(platform::FontFace::MsSansSerif, 11));
    platform::bevelLine(mainPanel, QRect(13, 182, 234, 5));

    OKButton = platform::okButton(this, QRect(94, 230, 80, 25), 15);

    // accept() ends a modal run with QDialog::Accepted; Escape gives Rejected.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Homepageadresse, &LinkLabel::clicked, this, &TInfoBox::HomepageadresseClick);
    connect(EMailAdresse, &LinkLabel::clicked, this, &TInfoBox::EMailAdresseClick);
}

// Whether the desktop has a program for the address is its own business: nothing is reported.
void TInfoBox::HomepageadresseClick()
{
    QDesktopServices::openUrl(Homepageadresse->address());
}

void TInfoBox::EMailAdresseClick()
{
    // The address carries the "mailto:" scheme, so the desktop starts a new message; the dialog
    // stays open.
    QDesktopServices::openUrl(EMailAdresse->address());
}

} // namespace tarso
