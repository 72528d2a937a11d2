// The compiled catalogues are this library's resources; it has no code of its own.
namespace norv::app {
[[maybe_unused]] static constexpr int kCatalogues = 0;
}  // namespace norv::app
