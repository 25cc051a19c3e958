#pragma once

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The thirty controls of the game window by their names. The rectangle and the line have no
// widget of their own: their containers paint them behind their other children.
struct Controls {
  // In the window.
  QWidget* Picture1 = nullptr;
  QWidget* picSchlange = nullptr;
  QLineEdit* txtHilfe = nullptr;
  QPlainTextEdit* txtTiere = nullptr;
  QLabel* Image1 = nullptr;
  // In the top band Picture1.
  QPushButton* cmdZweiter = nullptr;
  QCheckBox* chkStop = nullptr;
  QPushButton* cmdLetzter = nullptr;
  QPushButton* cmdErster = nullptr;
  QLineEdit* Text1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QLineEdit* txtSuchwort = nullptr;
  QPushButton* cmdSortieren = nullptr;
  QCheckBox* chkGrossbuchstaben = nullptr;
  QCheckBox* chkLetzter = nullptr;
  QCheckBox* chkMax = nullptr;
  QLineEdit* txtAusgabe = nullptr;
  QPushButton* cmdMischen = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* cmdEnde = nullptr;
  QPushButton* Command3 = nullptr;
  QLineEdit* txtSortiert = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  // In the snake panel picSchlange.
  QLineEdit* txtPunkte = nullptr;
  QLabel* imgSchlange = nullptr;
};
