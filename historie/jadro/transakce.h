#pragma once

namespace vorlenta {

class Databaze;

// A write transaction: it takes the file's write lock at once (waiting for another writer as
// the connection allows) and is rolled back unless confirmed, so that a failure half way
// leaves the history as it was.
class Transakce {
  public:
    explicit Transakce(Databaze& databaze);
    ~Transakce();
    Transakce(const Transakce&) = delete;
    Transakce& operator=(const Transakce&) = delete;

    void potvrd();

  private:
    Databaze& databaze_;
    bool otevrena_ = true;
};

}  // namespace vorlenta
