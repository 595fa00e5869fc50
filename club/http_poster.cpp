#include "club/http_poster.h"

#include "club/account_file.h"
#include "util/club_addresses.h"
#include "util/http_client.h"
#include "util/program_folder.h"

namespace mt {
namespace {

QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

std::optional<std::string> BodyOf(const HttpResponse& response) {
  if (!response.ok) return std::nullopt;
  return response.body.toStdString();
}

}  // namespace

HttpClubPoster::HttpClubPoster() : HttpClubPoster(ClubServerAddress()) {}

HttpClubPoster::HttpClubPoster(QString serverAddress) : serverAddress_(std::move(serverAddress)) {}

QString ClubUrl(const QString& serverAddress, std::string_view path) {
  const QString asked = QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
  if (asked.startsWith(QLatin1String("http://")) || asked.startsWith(QLatin1String("https://"))) return asked;
  return serverAddress + asked;
}

std::vector<FormField> FormOf(const ClubFields& fields) {
  std::vector<FormField> form;
  form.reserve(fields.size());
  for (const auto& [name, value] : fields) form.emplace_back(Bytes(name), Bytes(value));
  return form;
}

std::optional<std::string> HttpClubPoster::Post(std::string_view path, const ClubFields& fields) {
  if (serverAddress_.isEmpty()) return std::nullopt;
  return BodyOf(HttpPostForm(ClubUrl(serverAddress_, path), FormOf(fields), kClubAnswerLimits, kClubUserAgent));
}

std::optional<std::string> HttpClubPoster::Get(std::string_view path) {
  if (serverAddress_.isEmpty()) return std::nullopt;
  return BodyOf(HttpGet(ClubUrl(serverAddress_, path), kClubAnswerLimits));
}

std::string AccountFilePathHere() { return AccountFilePath(ProgramFolder().toStdString()); }

}  // namespace mt
