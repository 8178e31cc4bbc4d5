/*
 * Builds the upgrading guide window and fills it from the picture bank and the fixed texts in
 * modUp. The constructor places every control in twips: the item list, two name labels, two framed
 * pictures with an arrow between them, and two stat labels. It then calls LoadStep, which writes
 * into those controls, so LoadStep must come last. The bank is only read: the same ornate plate
 * picture goes into both frames, centred by ShowCentred. The names and stats come from ExamplePair
 * and the list entries from UpgradeList.
 */
#include "upgrade/frmUp.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "upgrade/frmPics.h"
#include "upgrade/modUp.h"

#include <QGroupBox>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the picture into the view, which takes the picture's size, then centres the view in its
// frame: computed in twips from the sizes read back from the controls.
void ShowCentred(Image *view, QWidget *frame, const QPixmap &picture)
{
    // The picture goes in first: the width and height read below are the view's size after taking
    // it.
    view->setPicture(picture);
    const double frameWidth = PixelsToTwips(frame->width());
    const double frameHeight = PixelsToTwips(frame->height());
    const double viewWidth = PixelsToTwips(view->width());
    // With the frame 1575 twips wide and a view 930 by 1365 twips (the ornate plate's box in the
    // bank), x = 787.5 − 465 = 322.5. The frame is 2415 high, so y = 1207.5 − 682.5 = 525, both
    // before Twips() converts them.
    view->move(Twips(frameWidth / 2 - viewWidth / 2), view->y());
    const double viewHeight = PixelsToTwips(view->height());
    // Each move keeps the other coordinate, so the second move keeps the x set by the first.
    view->move(view->x(), Twips(frameHeight / 2 - viewHeight / 2));
}

} // namespace

frmUp::frmUp(const frmPics &bank)
    : Form("frmUp", u"Uping Guide"_s, 9270, 5190, Border::Sizable, StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // Unsorted, and nothing happens when an entry is selected.
    itemList = new ListBox(this, "cmbList", TwipRect(120, 120, 2175, 4935));
    itemList->setAccessibleName(u"Base items"_s);

    const QFont nameFont = MsSansSerif(18, true);
    nameBefore = (new Label(this, "lblNamePre", QString(), TwipRect(2400, 120, 3255, 495)))
                     ->bordered()
                     ->centred()
                     ->withFont(nameFont);
    nameAfter = (new Label(this, "lblNamePost", QString(), TwipRect(5880, 120, 3255, 495)))
                    ->bordered()
                    ->centred()
                    ->withFont(nameFont);

    frameBefore = Place<QGroupBox>(this, "Frame1", TwipRect(3240, 720, 1575, 2415));
    pictureBefore = (new Image(frameBefore, "imgView", TwipRect(240, 360, 1095, 1815)))
                        ->bordered()
                        ->autoSized();
    pictureBefore->setAccessibleName(u"Item before upgrading"_s);

    arrow = new Image(this, "Image1", TwipRect(5520, 1800, 480, 480));
    arrow->setPicture(Picture(u"upgrade/arrow32.png"_s));
    arrow->setAccessibleName(u"Arrow"_s);
    arrow->setAccessibleDescription(
        u"From the item before upgrading to the item after upgrading"_s);

    frameAfter = Place<QGroupBox>(this, "Frame2", TwipRect(6720, 720, 1575, 2415));
    pictureAfter = (new Image(frameAfter, "imgView2", TwipRect(240, 360, 1095, 1815)))
                       ->bordered()
                       ->autoSized();
    pictureAfter->setAccessibleName(u"Item after upgrading"_s);

    statsBefore = (new Label(this, "lblPre", QString(), TwipRect(2400, 3240, 3255, 1815)))
                      ->backColour(Colour::White)
                      ->bordered()
                      ->centred();
    statsAfter = (new Label(this, "lblPost", QString(), TwipRect(5880, 3240, 3255, 1815)))
                     ->backColour(Colour::White)
                     ->bordered()
                     ->centred();

    // Runs after every control exists, since LoadStep writes into all of them.
    LoadStep(bank);
}

void frmUp::LoadStep(const frmPics &bank)
{
    // Picture 15 in the bank.
    const QPixmap picture = bank.itemPicture(OrnatePlatePicture);

    ShowCentred(pictureBefore, frameBefore, picture);
    ShowCentred(pictureAfter, frameAfter, picture);

    const UpgradeExample &example = ExamplePair();
    nameBefore->setText(example.NamePre);
    nameAfter->setText(example.NamePost);
    statsBefore->setText(example.StatsPre);
    statsAfter->setText(example.StatsPost);

    // The group headers and the blank separators are added as ordinary entries, in UpgradeList's
    // order.
    for (const QString &entry : UpgradeList())
        itemList->addItem(entry);
}
