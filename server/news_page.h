#pragma once
// The club's news page: the program reads the latest number from its
// "ZorNews" mark to tell whether there is news; people read the items.

#include <string>
#include <string_view>
#include <vector>

#include "server/club_store.h"

namespace mt::club {

// How many of the latest items the page shows.
inline constexpr int kNewsOnPage = 10;

// A UTF-8 text as HTML text.
std::string HtmlText(std::string_view text);

// The page (UTF-8 HTML) of the latest items, newest first; its mark holds
// the newest number, "ZorNews00000" before any news.
std::string NewsPage(const std::vector<NewsItem>& newestFirst);

}  // namespace mt::club
