#pragma once
// Keeps the addresses the program asks the browser to open, so that no test
// starts a browser.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace mt::test {

class BrowserStandIn : public QObject {
  Q_OBJECT

 public:
  BrowserStandIn() {
    for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~BrowserStandIn() override {
    for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QStringList opened;

 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }
};

}  // namespace mt::test
