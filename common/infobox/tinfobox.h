// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarso {

class LinkLabel;

// The info dialog: the program's icon, name and version, the maker's contact lines and two
// links. Filled and shown by TInfoBoxDlg.
class TInfoBox : public QDialog {
    Q_OBJECT

public:
    explicit TInfoBox(QWidget *parent = nullptr);

    QLabel *ProgramIcon;
    QLabel *ProgramName;
    QLabel *Version;
    LinkLabel *EMailAdresse;
    LinkLabel *Homepageadresse;
    QPushButton *OKButton;

private:
    void HomepageadresseClick();
    void EMailAdresseClick();
};

} // namespace tarso
