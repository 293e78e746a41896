#pragma once
// Tells a running operation whether its object was deleted meanwhile. A command may delete
// the object that runs it (closing a window deletes its pane with the pane's attachments), so
// an attachment looks before it touches itself again.

class DeletionWatch {
public:
    DeletionWatch() = default;
    DeletionWatch(const DeletionWatch&) = delete;
    DeletionWatch& operator=(const DeletionWatch&) = delete;
    // Tells every scope under way.
    ~DeletionWatch() {
        for (Scope* scope = mScopes; scope != nullptr; scope = scope->mOuter)
            scope->mDeleted = true;
    }

    // One run of an operation of the watched object (runs may nest).
    class Scope {
    public:
        explicit Scope(DeletionWatch& watch) : mWatch(watch), mOuter(watch.mScopes) {
            watch.mScopes = this;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (!mDeleted) mWatch.mScopes = mOuter;
        }
        bool Deleted() const { return mDeleted; }

    private:
        friend class DeletionWatch;
        DeletionWatch& mWatch;
        Scope* mOuter;
        bool mDeleted = false;
    };

private:
    Scope* mScopes = nullptr;
};
