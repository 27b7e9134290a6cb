#include "app/presentation/tab_area.h"

#include <cmath>

#include "app/parts/tabs.h"
#include "app/presentation/animate.h"

namespace quillory::app {

void ScaleTrackChange(Form& form) {
    const double scale = form.ScaleTrack->value();
    form.ControlRootItem->setScale(scale);
    form.TextScale->setText(QString::number(std::lround(scale * 100)) + QLatin1Char('%'));
}

void TabControl1Change(Form& form) {
    if (form.cbAnimate->isChecked()) Anim3DClick(form);
    const TabRow* tab = CurrentTab(form);
    if (tab && tab->shown) tab->shown(form);
}

}  // namespace quillory::app
