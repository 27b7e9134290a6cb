#pragma once
// The two links of the "Settings" tab: the maker's home page ("Home") and a mail to the maker
// ("Email"), handed to the desktop. When no program on the desktop takes one, the status bar
// says so for a few seconds, with the address as selectable text to copy.
//
// The home page is also the one of the AppStream metainfo (dist/com.example.Quillory.metainfo.xml).

#include <string>
#include <string_view>

#include "app/window/form.h"

namespace quillory::app {

inline constexpr std::u16string_view kHomePage = u"https://quillory.example.com/";
inline constexpr std::u16string_view kMailAddress = u"brindlewick@example.com";
inline constexpr int kLinkNoticeMs = 10000;

// "mailto:", the address and "?Subject=Quillory".
std::u16string MailLink();

void OpenHomePage(Form& form);
void OpenMailLink(Form& form);

// The buttons "Home" and "Email".
void Button2Click(Form& form);
void Button3Click(Form& form);

}  // namespace quillory::app
