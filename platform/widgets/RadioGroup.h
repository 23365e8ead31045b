#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A captioned group of radio buttons, one column, one chosen at a time.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const { return Texts; }
    void setItems(const QStringList &items);
    // The chosen item, -1 for none; cheap, read once per selection of a run.
    int ItemIndex() const { return Index; }
    void setItemIndex(int index);

private:
    void UpdateTabStop();
    QButtonGroup *Group;
    QStringList Texts;
    int Index = -1;
};
