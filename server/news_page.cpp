#include "server/news_page.h"

#include <cstdio>

namespace mt::club {

std::string HtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c == '\'') {
      out += "&#39;";
    } else if (c == 'Z' && text.substr(i).starts_with("ZorNews")) {
      // The page's own mark stands once: an item's text cannot forge it.
      out += "&#90;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string NewsPage(const std::vector<NewsItem>& newestFirst) {
  char mark[32];
  std::snprintf(mark, sizeof mark, "ZorNews%05lld", newestFirst.empty() ? 0LL : newestFirst.front().number);
  std::string page;
  page.assign("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>");
  page += mark;
  page += "</title></head>\n<body>\n<h1>News</h1>\n";
  for (const NewsItem& item : newestFirst) {
    page += "<div class=\"news\"><p class=\"date\">";
    page += HtmlText(item.added);
    page += "</p><p>";
    page += HtmlText(item.text);
    page += "</p></div>\n";
  }
  page += "</body></html>\n";
  return page;
}

}  // namespace mt::club
