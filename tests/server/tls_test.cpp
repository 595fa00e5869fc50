// The club server over HTTPS: a self-signed certificate made for the test,
// a request over TLS answered, a plain request on the TLS port refused, and
// a missing certificate reported at start.

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "server/http_server.h"
#include "tests/server/http_call.h"

namespace mt::club {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// Writes a fresh EC key and a certificate for 127.0.0.1 signed by it.
bool WriteSelfSigned(const std::string& certificate, const std::string& key) {
  EVP_PKEY* pkey = EVP_EC_gen("P-256");
  X509* x509 = X509_new();
  if (!pkey || !x509) return false;
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  X509_gmtime_adj(X509_getm_notBefore(x509), 0);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, pkey);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  bool ok = X509_sign(x509, pkey, EVP_sha256()) > 0;
  FILE* c = std::fopen(certificate.c_str(), "w");
  FILE* k = std::fopen(key.c_str(), "w");
  ok = ok && c && k && PEM_write_X509(c, x509) && PEM_write_PrivateKey(k, pkey, nullptr, nullptr, 0, nullptr, nullptr);
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(x509);
  EVP_PKEY_free(pkey);
  return ok;
}

std::string GetOverTls(unsigned short port, const std::string& target) {
  asio::io_context io;
  asio::ssl::context context(asio::ssl::context::tls_client);
  context.set_verify_mode(asio::ssl::verify_none);  // the test's own certificate
  beast::ssl_stream<beast::tcp_stream> stream(io, context);
  beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(10));
  beast::get_lowest_layer(stream).connect({asio::ip::make_address("127.0.0.1"), port});
  stream.handshake(asio::ssl::stream_base::client);
  http::request<http::empty_body> request(http::verb::get, target, 11);
  request.set(http::field::host, "127.0.0.1");
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  return response.body();
}

TEST(ClubServerTls, AnswersOverHttpsWithTheGivenCertificate) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("club-tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ServerOptions options;
  options.port = 0;
  options.threads = 2;
  options.headerTimeout = std::chrono::milliseconds(500);
  options.certificateFile = (folder / "cert.pem").string();
  options.keyFile = (folder / "key.pem").string();
  ASSERT_TRUE(WriteSelfSigned(options.certificateFile, options.keyFile));
  HttpServer server(options, [](const Request& r) { return Reply{200, "text/plain", "secure " + r.target}; });
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  std::thread runner([&] { server.Run(); });
  EXPECT_EQ(GetOverTls(server.Port(), "/get_ip"), "secure /get_ip");
  EXPECT_EQ(test::Get(server.Port(), "/get_ip").status, 0) << "plain HTTP gets no answer on the TLS port";
  server.Stop();
  runner.join();

  ServerOptions missing = options;
  missing.certificateFile = (folder / "none.pem").string();
  HttpServer refused(missing, [](const Request&) { return Reply{}; });
  EXPECT_FALSE(refused.Start(&error));
  EXPECT_NE(error.find("certificate"), std::string::npos) << error;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mt::club
