#pragma once
// The club's requests that run beside the window: the answer comes to a
// function later, on the window's thread, and nothing waits for it. The
// menu's checks of the news, the chat and the board's figures, and the lines
// the program sends without looking at the answer, go this way.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "club/account_requests.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace mt {

using ClubAnswer = std::function<void(std::optional<std::string>)>;

class AsyncClubPoster : public QObject {
 public:
  // `serverAddress` ends in '/'; an empty one fails every request.
  explicit AsyncClubPoster(QString serverAddress, QObject* parent = nullptr);
  // Requests still running are dropped; their answers never come.
  ~AsyncClubPoster() override;

  // As ClubPoster's: a form posted with the club's User-Agent, or a fetch.
  // `done` gets the body of a whole 2xx answer within the club's limits,
  // nothing otherwise. It never runs inside the call.
  void Post(std::string_view path, const ClubFields& fields, ClubAnswer done);
  void Get(std::string_view path, ClubAnswer done);

  // The next requests go to this server.
  void SetServerAddress(QString serverAddress) { serverAddress_ = std::move(serverAddress); }
  int Running() const { return running_; }

 private:
  QNetworkRequest RequestFor(std::string_view path) const;
  void Watch(QNetworkReply* reply, ClubAnswer done);

  QString serverAddress_;
  QNetworkAccessManager* network_;
  int running_ = 0;
};

}  // namespace mt
