#include "base/Class.h"
#include "resources/http/HttpClient.h"
#include "shell/http/HttpRequests.h"
#include "shell/http/HttpTool.h"
#include "shell/http/JsonHelp.h"
#include "shell/main/GameMain.h"
#include "tests/shell/support/GameTest.h"

#include <httplib.h>

namespace game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Answers every request with `reply`, or with "down" and status 503 while that is empty.
class WebServer {
public:
    WebServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            requests.Add(request);
            response.status = reply.empty() ? 503 : 200;
            response.set_content(reply.empty() ? "down" : reply, "text/plain");
        };
        server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        origin = Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~WebServer() { server.stop(); }

    void Reply(std::string text) {
        const std::lock_guard lock(mutex);
        reply = std::move(text);
    }

    List<httplib::Request> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::string origin;

private:
    std::mutex mutex;
    std::string reply;
    List<httplib::Request> requests;
    httplib::Server server;
    std::jthread thread;
};

class HttpTest : public GameTest {
protected:
    WebServer web;
};

TEST_F(HttpTest, RetriesUntilAnAnswerParsesAndLogsNoToken) {
    StartClient();
    log.TakeWarnings();
    const std::string path = "/api/Login_V1/se+cret//../a%2Fb==";
    List<int> answers;
    HttpTool::RequestGetHttp<int>(web.origin + path, [&](int answer) { answers.Add(answer); });
    Settle();
    web.Reply("secret, and no number");
    StepSeconds(4.9);
    EXPECT_EQ(web.Requests().Count(), 1);
    StepUntil([&] { return web.Requests().Count() == 2; });
    web.Reply("42");
    StepUntil([&] { return !answers.IsEmpty(); });
    StepSeconds(6);

    EXPECT_THAT(answers, ElementsAre(42));
    EXPECT_EQ(web.Requests().Count(), 3);
    EXPECT_EQ(web.Requests()[0].target, path);
    const auto warnings = log.TakeWarnings();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("503"), HasSubstr("result:[21]")));
    EXPECT_THAT(warnings, Each(AllOf(HasSubstr("[" + web.origin + "]"), Not(HasSubstr("cret")))));
}

TEST_F(HttpTest, OnlyAReportOutlivesARelogin) {
    StartClient();
    HttpTool::RequestGetHttp<int>(web.origin + "/login", [](int) { ADD_FAILURE() << "the old login was called back"; });
    HttpTool::ReportGetHttp<int>(web.origin + "/report");
    Settle();
    Relogin();
    web.Reply("1");
    StepUntil([&] { return web.Requests().Count() > 2; });
    StepSeconds(11);
    Settle();
    EXPECT_EQ(web.Requests().Count(), 3);
    EXPECT_EQ(web.Requests().Last().target, "/report");
}

TEST_F(HttpTest, SendsFormsAndCookiesAndGivesNothingOnFailure) {
    web.Reply("7");
    const HttpTool::Fields form{{"a", "x y&z"}, {"b", "é"}};
    EXPECT_EQ(HttpTool::RequestPostHttp<int>(web.origin + "/a b", form), 7);
    EXPECT_EQ(Await(HttpTool::HttpPostAsync(web.origin, form, {{"X-Key", "k"}})), "7");
    EXPECT_EQ(HttpTool::RequestGetByCookie<int>(web.origin, web.origin, {{"id", "1"}, {"t", "2"}}), 7);
    EXPECT_EQ(HttpTool::RequestGetByCookie<int>(web.origin, "http://elsewhere/", {{"id", "1"}}), 7);

    const List<httplib::Request> seen = web.Requests();
    EXPECT_EQ(seen[0].target, "/a%20b");
    EXPECT_EQ(seen[0].body, "a=x%20y%26z&b=%C3%A9");
    EXPECT_EQ(seen[1].body, "a=x+y%26z&b=%C3%A9");
    EXPECT_EQ(seen[1].get_header_value("X-Key"), "k");
    EXPECT_EQ(seen[2].get_header_value("Cookie"), "id=1; t=2");
    EXPECT_FALSE(seen[3].has_header("Cookie"));

    web.Reply("");
    EXPECT_EQ(Await(HttpTool::HttpGetAsync(web.origin)), "");
    log.ExpectError("timeOut=100000");
    EXPECT_EQ(HttpTool::HttpGet("file:///etc/passwd"), "");
    log.ExpectError("HttpTool HttpGet error");
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    const std::string silent = Format("http://127.0.0.1:{0}/", gate.port());
    EXPECT_ERROR(Http::Fetch({.url = silent, .timeOut = 30}), Timeout);
    EXPECT_ERROR(Http::Fetch({.url = silent, .cancelled = [] { return true; }}), Cancelled);
}

TEST(HttpsTest, RefusesACertificateThatNobodySigned) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    httplib::SSLServer server(certificate, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });

    EXPECT_THAT([&] { Http::Fetch({.url = Format("https://127.0.0.1:{0}/", port)}); },
                testing::ThrowsMessage<Error>(HasSubstr("certificate")));
    server.stop();
}

TEST(JsonHelpTest, ReportsWhatDoesNotParseAndLaysOutATree) {
    LogWatch log;
    int value = 1;
    EXPECT_FALSE(JsonHelp::DeSerialize(" ", value));
    EXPECT_FALSE(JsonHelp::DeSerialize("{", value));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("JsonHelp DeSerialize")));
    EXPECT_EQ(JsonHelp::Parse<int>(AsBytes("\xEF\xBB\xBF 5")), 5);
    EXPECT_EQ(JsonFormat::JsonTree(R"({"a":[1,2]})"), "{\n\t\"a\":\n\t\t[\n\t\t\t1,\n\t\t\t2\n\t\t]\n}");
}

} // namespace
} // namespace game
