#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The symbol of a question box.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// The three message boxes, placed relative to the asking window: its left edge, top edge, outer width
// and outer height. The box's top-left corner goes to the window's centre less 150 and 50 pixels.
void Meldung_Info(int left, int top, int width, int height, const QString &text);
void Meldung_Fehler(int left, int top, int width, int height, const QString &text1, const QString &text2);
bool Meldung_Frage(int left, int top, int width, int height, TMsgDlgType symbol, const QString &text);

// The same, with the asking window's own frame.
void Meldung_Info(const QWidget *owner, const QString &text);
void Meldung_Fehler(const QWidget *owner, const QString &text1, const QString &text2);
bool Meldung_Frage(const QWidget *owner, TMsgDlgType symbol, const QString &text);

QPoint MeldungPosition(int left, int top, int width, int height);
