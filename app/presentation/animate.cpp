#include "app/presentation/animate.h"

#include <cmath>

#include "app/presentation/about_panel.h"
#include "app/presentation/fly_in.h"

namespace quillory::app {

void cbAnimateChange(Form& form) { SwitchAboutAnimations(form, form.cbAnimate->isChecked()); }

void Anim3DClick(Form& form) { RunFlyIn(*form.ScaleRoot, *form.ControlRootItem); }

void SwitchAboutAnimations(Form& form, bool on) {
    if (on) {
        // The text starts from the angle it stopped at (360 after a stop): it turns again.
        StartTurning(*form.FloatAnimation1, std::fmod(Turn(*form.T3D), 360.0));
        StartTurning(*form.FloatAnimation2, 0);
    } else {
        StopTurning(*form.FloatAnimation1, *form.T3D);
        StopTurning(*form.FloatAnimation2, *form.Image3D1);
    }
}

}  // namespace quillory::app
