#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdk/HttpRequest.h"
#include "platform/sdk/HttpResponse.h"
#include "platform/tasks/Task.h"

namespace sv {

// Asynchronous HTTP on one worker thread that runs every transfer at once (a slow server
// never holds back the others). The frame never waits on the network: each completion is
// handed to the dispatcher, which brings it back to the main loop.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Called on the worker thread with the completion to run on the main loop.
    using Dispatcher = std::function<void(std::function<void()>)>;
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    // Completions run on the main thread, from the main loop's queue.
    HttpClient();
    explicit HttpClient(Dispatcher dispatcher);
    // Transfers still running end with the error "aborted".
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, Callback callback);
    // POST of application/x-www-form-urlencoded fields.
    void PostForm(const std::string& url, const FormFields& fields, float timeoutSeconds,
                  Callback callback);
    void Get(const std::string& url, float timeoutSeconds, Callback callback);
    // The same, as a task that completes on the dispatcher's thread.
    Task<HttpResponse> SendAsync(HttpRequest request);
    Task<HttpResponse> PostFormAsync(const std::string& url, const FormFields& fields,
                                     float timeoutSeconds);

    // Requests handed in and not yet completed.
    int PendingCount() const { return pending_.load(); }

    static std::string UrlEncode(std::string_view text);
    static std::string UrlDecode(std::string_view text);
    static std::string EncodeForm(const FormFields& fields);

private:
    struct Job;

    void WorkerLoop();
    void StartQueued(void* multi);
    void FinishDone(void* multi);
    void Complete(std::unique_ptr<Job> job, HttpResponse response);

    Dispatcher dispatcher_;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Job>> queued_;
    std::vector<std::unique_ptr<Job>> running_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> pending_{0};
    void* multi_ = nullptr;  // CURLM*, owned by the worker's lifetime
    std::thread worker_;
};

}  // namespace sv
