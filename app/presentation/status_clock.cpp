#include "app/presentation/status_clock.h"

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "services/text.h"
#include "services/user_locale.h"

namespace quillory::app {

// The date and the time are the locale's: each reads in its own direction (an Arabic date
// carries right-to-left marks) without reordering the words around them.
void Timer1Timer(Form& form) {
    form.lblDateTime->setParts({{QStringLiteral(" Date: ")},
                                {services::qs(ShortDateText(services::WindowLocale(), TodayValue())), true},
                                {QStringLiteral("        Time: ")},
                                {services::qs(LongTimeText(services::WindowLocale(), TimeNowValue())), true}});
}

}  // namespace quillory::app
