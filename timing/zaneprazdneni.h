#pragma once

namespace vorlenta {

// A busy flag set for the life of a scope: whatever leaves the scope, a return or an exception,
// clears it, so nothing can leave the engine, the log or a poll refusing work for good.
class Zaneprazdneni {
  public:
    explicit Zaneprazdneni(bool& priznak) : priznak_(priznak) { priznak_ = true; }
    ~Zaneprazdneni() { priznak_ = false; }
    Zaneprazdneni(const Zaneprazdneni&) = delete;
    Zaneprazdneni& operator=(const Zaneprazdneni&) = delete;

  private:
    bool& priznak_;
};

}  // namespace vorlenta
