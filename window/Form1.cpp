#include "Form1.h"

#include "UrlOpener.h"

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    emit OnCreate(this);
}

void TForm1::FormCreate(QObject *Sender)
{
    TranslateList = std::make_unique<TStringList>();
    NCountChange(Sender);
}

void TForm1::NCountChange(QObject *)
{
    // N as read, not brought into range: it may be mid-typing.
    RCount->setMaxValue(NCount->Value());
    NLbl->setCaption(QString::number(NCount->Value()));
    // The edit's instruction, as the labels show it around N.
    TranslateStrings->setAccessibleDescription(Label1->Caption() + NLbl->Caption() + Label4->Caption() + ' '
                                               + Label5->Caption());
}

void TForm1::StaticText1Click(QObject *)
{
    OpenUrl(StaticText1->Address());
}
