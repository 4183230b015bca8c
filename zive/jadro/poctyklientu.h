#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <unordered_map>

namespace vorlenta {

// The places of the live results' clients: connections at once, event streams among them, and
// the same per client address, so that one client cannot take every place and the API keeps
// room while the streams are full; and, apart from those, the connections being told that the
// server is full, also per address, so that one client's flood cannot keep the others
// waiting. A place is held by a `Misto` and freed the moment it goes. For one thread (the
// server's); the counts may be read from any.
class PoctyKlientu {
  public:
    struct Limity {
        int spojeni = 0;
        int proudu = 0;
        int naAdresu = 0;
        int proudyNaAdresu = 0;
        int odmitanych = 0;
        int odmitanychNaAdresu = 0;
    };

    class Misto {
      public:
        Misto(Misto&& jine) noexcept;
        Misto& operator=(Misto&& jine) noexcept;
        Misto(const Misto&) = delete;
        Misto& operator=(const Misto&) = delete;
        ~Misto();

        bool proud() const { return proud_; }
        // A connection that is only told that the server is full.
        bool odmitnute() const { return odmitnute_; }

      private:
        friend class PoctyKlientu;
        Misto(PoctyKlientu& pocty, std::string klic, bool odmitnute);
        void uvolni();

        PoctyKlientu* pocty_;
        std::string klic_;
        bool odmitnute_ = false;
        bool proud_ = false;
    };

    explicit PoctyKlientu(Limity limity);

    // A connection of the address `klic`; none when the server or the address is full.
    std::optional<Misto> spojeni(const std::string& klic);
    // A connection of the address `klic` that is only told that the server is full; none when
    // the address has as many of those already (a flood: it is closed unanswered) or when
    // there are as many in all (it must wait in the system's queue then).
    std::optional<Misto> odmitnute(const std::string& klic);
    // The connection becomes an event stream; false when the streams or the address's streams
    // are full.
    bool naProud(Misto& misto);

    int spojeni() const { return spojeni_; }
    int proudu() const { return proudu_; }
    int odmitanych() const { return odmitanych_; }
    int adres() const { return static_cast<int>(adresy_.size()); }

  private:
    struct Adresa {
        int spojeni = 0;
        int proudu = 0;
        int odmitnutych = 0;
    };

    void uvolni(const Misto& misto);

    const Limity limity_;
    std::unordered_map<std::string, Adresa> adresy_;
    std::atomic<int> spojeni_{0};
    std::atomic<int> proudu_{0};
    std::atomic<int> odmitanych_{0};
};

}  // namespace vorlenta
