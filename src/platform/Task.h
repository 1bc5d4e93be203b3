#pragma once
// Resumable tasks as C++20 coroutines. A Task is lazy and owns its frame: destroying it destroys the
// frame, its waits and its requests, so a late reply never reaches a screen that has gone.
// `co_await` another Task runs it to its end; a TaskScope owns the tasks that a presenter starts.
#include <QString>
#include <coroutine>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

namespace hn {

class TaskScope;

namespace detail {
struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    TaskScope* scope = nullptr;
    std::uint64_t id = 0;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
        bool await_ready() const noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept;
        void await_resume() const noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};
} // namespace detail

template <typename T = void> class Task;

namespace detail {
// What a task leaves behind: its value, or nothing for a task of void.
template <typename T> struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <typename U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};
template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};
} // namespace detail

template <typename T> class [[nodiscard]] Task {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool valid() const { return bool(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        m_handle.promise().continuation = caller;
        return m_handle;
    }
    T await_resume() {
        auto& p = m_handle.promise();
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

    Handle release() { return std::exchange(m_handle, {}); }

  private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

template <typename T> Task<T> detail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}
inline Task<void> detail::Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}

// A handle to a started task, for stopping it.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns the tasks that one presenter or scene starts; destroying the scope destroys them all.
// An exception that ends a task is logged as "<name>Exception  : <message>" and reported to `onError`.
class TaskScope {
  public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    template <typename T>
    TaskHandle start(const QString& name, Task<T> task, std::function<void()> onError = {}) {
        auto handle = task.release();
        if (!handle) return {};
        detail::PromiseBase& promise = handle.promise();
        return launch(name, handle, promise, std::move(onError));
    }

    // Destroys the task where it waits. A task must not stop itself.
    void stop(TaskHandle handle);
    void stopAll();
    bool isRunning(TaskHandle handle) const { return handle && m_tasks.count(handle.id); }
    std::size_t size() const { return m_tasks.size(); }

    // Called by a task's final step.
    void finished(std::uint64_t id) noexcept;

  private:
    struct Entry {
        std::coroutine_handle<> handle;
        QString name;
        std::function<void()> onError;
        detail::PromiseBase* promise;
    };
    TaskHandle launch(const QString& name, std::coroutine_handle<> handle, detail::PromiseBase& promise,
                      std::function<void()> onError);
    std::map<std::uint64_t, Entry> m_tasks;
    std::uint64_t m_nextId = 1;
};

template <typename P>
std::coroutine_handle<> detail::PromiseBase::Final::await_suspend(std::coroutine_handle<P> handle) noexcept {
    auto& promise = handle.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.scope) promise.scope->finished(promise.id);
    return std::noop_coroutine();
}

} // namespace hn
