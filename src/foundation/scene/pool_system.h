#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// What a pool makes its copies of: a template, known by its name, or a live object that was built from one.
struct PoolSource {
    PoolSource(const Template& recipe);
    PoolSource(const Node& original);
    PoolSource(const Component& original) : PoolSource(original.GetNode()) {}

    std::string id;
    std::string name;
    std::function<Node&(Node& parent)> makeCopy;
};

/// Recycles copies of short-lived objects. A copy is handed out active, still under its pool's container far outside
/// the screen: the caller gives it a parent and a place. To be done with it, return it or merely deactivate it.
class PoolSystem : public SingletonMono<PoolSystem> {
public:
    /// How many copies are made when a pool has none free.
    static constexpr int kSizePreload = 5;
    static constexpr Vec2 kInitPosition{-5000, -5000};

    /// The copies of one source.
    class Pool {
    public:
        Pool(PoolSource source, Node& container) : source_(std::move(source)), container_(container) {}

        int FreeCount() const { return std::ssize(freeObjects_); }
        const std::vector<Handle<Node>>& FreeList() const { return freeObjects_; }
        /// The free copies, then those handed out.
        std::vector<Handle<Node>> AllList() const;

    private:
        friend class PoolSystem;

        Node& RequiredObject(int preloadCount);
        void ReturnObject(Node& copy);
        void ReturnToContainer(Node& copy);
        void UpdateFreeObject();
        void PreLoad(int count);

        PoolSource source_;
        Handle<Node> container_;
        std::vector<Handle<Node>> freeObjects_;
        std::vector<Handle<Node>> requiredObjects_;
    };

    static Node& RequireObject(const PoolSource& source, int preloadCount = kSizePreload);
    template <class T>
    static T& RequireObject(const PoolSource& source, int preloadCount = kSizePreload) {
        return RequireObject(source, preloadCount).template Require<T>();
    }

    /// Registers a template under a key of the caller's choosing.
    static void SetObject(const std::string& key, Template recipe);
    /// A copy of the template registered under the key, else of the game's template of that name; else null.
    static Node* RequireObject(const std::string& key);
    static Node* RequireObjectFromResources(const std::string& path);

    static void ReturnObject(Node& copy);
    static void ReturnObject(Component& copy) { ReturnObject(copy.GetNode()); }
    static void ReturnObject(const PoolSource& source, Node& copy) { ReturnTo(source.id, copy); }

    /// Destroys all copies of a source, also those handed out.
    static void ReleasePool(const PoolSource& source);
    /// Destroys the free copies of every pool.
    static void Cleanup();

    const Pool* GetPool(const PoolSource& source) const;

private:
    static void ReturnTo(const std::string& sourceId, Node& copy);
    Pool& CreatePool(const PoolSource& source);
    Node& GetContainer(const PoolSource& source);

    std::map<std::string, Pool> pools_;
    std::map<std::string, Handle<Node>> containers_;
    std::map<std::string, Template> cachedObjects_;
    /// The source of each copy that has been handed out and not returned, by the copy's instance id.
    std::map<int, std::string> templateObjectMaps_;
};

}  // namespace pelora
