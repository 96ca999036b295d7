/*
 * Parse walks the text once with pos_ as the cursor, sends text runs to the sink and leaves tags
 * to StartTag and EndTag. scopes_ is a stack with a base entry and one entry for each open
 * element; it serves both to match end tags and to resolve prefixes. Every step returns false at
 * the first error or refused event, and Run passes that on, so the sink gets no event after a
 * failure. Cursor and stack are not reset, so Run builds a new driver for each document.
 */
#pragma once
// Test-only: turns a small XML document into the events a namespace-aware SAX
// reader reports, so the SOAP rules can be tested from readable documents.
// Handles elements, attributes, namespace declarations, text and the five
// predefined entities; no DTD, comments, CDATA or processing instructions.
#include <map>
#include <string>
#include <vector>

#include "platform/utf16.h"
#include "stats/xml_events.h"

namespace zantu::testing {

class XmlEventDriver {
 public:
  // Feeds the document to the sink; true when the document was well-formed for
  // this subset, every event was accepted and the sink's Finish accepted it.
  static bool Run(std::string_view xml, XmlEventSink& sink) { return XmlEventDriver(Utf8ToUtf16(xml), sink).Parse(); }

 private:
  XmlEventDriver(std::u16string text, XmlEventSink& sink) : text_(std::move(text)), sink_(sink) {}

  // Holds just the declarations made on the element's own start tag; inherited ones are found by
  // walking outwards through the stack.
  struct Scope {
    std::map<std::u16string, std::u16string> namespaces;  // prefix ("" for default) -> URI
    // Kept with its prefix, because XML matches an end tag by the written name and not by its
    // namespace.
    std::u16string qname;
  };

  bool Parse() {
    // The xml prefix is bound without a declaration. This base entry is never popped, so a stack
    // size of 1 means outside the document element.
    scopes_.push_back(Scope{{{u"xml", u"http://www.w3.org/XML/1998/namespace"}}, u""});
    bool sawRoot = false;
    while (pos_ < text_.size()) {
      if (text_[pos_] == u'<') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'/') {
          if (!EndTag()) return false;
        } else {
          // A second document element is an error.
          if (scopes_.size() == 1 && sawRoot) return false;
          sawRoot = true;
          if (!StartTag()) return false;
        }
      } else {
        // Without a further '<' this is npos, and substr clamps the huge count to the rest of the
        // text.
        const std::size_t next = text_.find(u'<', pos_);
        std::u16string raw = text_.substr(pos_, next - pos_);
        pos_ = next == std::u16string::npos ? text_.size() : next;
        // Outside the document element only white space may stand, and the sink is not told about
        // it.
        if (scopes_.size() == 1) {
          if (raw.find_first_not_of(u" \t\r\n") != std::u16string::npos) return false;
          continue;
        }
        std::u16string decoded;
        if (!Decode(raw, decoded) || !sink_.Characters(decoded)) return false;
      }
    }
    // An unclosed element leaves more than the base entry, so Finish is asked only about a
    // complete document.
    return sawRoot && scopes_.size() == 1 && sink_.Finish();
  }

  bool Lookup(const std::u16string& prefix, std::u16string& uri) const {
    // Innermost first, so that a redeclared prefix hides the outer binding.
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
      const auto found = it->namespaces.find(prefix);
      if (found != it->namespaces.end()) {
        uri = found->second;
        return true;
      }
    }
    // An undeclared prefix is an error, but a name without prefix and without a default
    // declaration is simply in no namespace.
    if (!prefix.empty()) return false;
    uri.clear();
    return true;
  }

  static void SplitQName(const std::u16string& qname, std::u16string& prefix, std::u16string& local) {
    const std::size_t colon = qname.find(u':');
    prefix = colon == std::u16string::npos ? u"" : qname.substr(0, colon);
    local = colon == std::u16string::npos ? qname : qname.substr(colon + 1);
  }

  static bool Decode(const std::u16string& raw, std::u16string& out) {
    static const std::map<std::u16string, char16_t> kEntities = {
        {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != u'&') {
        out.push_back(raw[i]);
        continue;
      }
      const std::size_t end = raw.find(u';', i);
      if (end == std::u16string::npos) return false;
      // Numeric references such as &#10; are not in the map and fail here.
      const auto entity = kEntities.find(raw.substr(i + 1, end - i - 1));
      if (entity == kEntities.end()) return false;
      out.push_back(entity->second);
      // Moves to the ';', which the loop then steps over. Decoded output is not scanned again, so
      // "&amp;lt;" gives "&lt;" and not "<".
      i = end;
    }
    return true;
  }

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\r' || text_[pos_] == u'\n')) {
      ++pos_;
    }
  }

  // May return an empty name without moving; StartTag checks for that, and in EndTag it cannot
  // match an open element.
  std::u16string Name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() &&
           std::u16string_view(u" \t\r\n/>=\"'<").find(text_[pos_]) == std::u16string_view::npos) {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  bool StartTag() {
    ++pos_;
    Scope scope;
    scope.qname = Name();
    if (scope.qname.empty()) return false;
    // Prefixes are resolved after the whole tag is read, since a declaration may stand behind the
    // attribute that uses it.
    std::vector<std::pair<std::u16string, std::u16string>> rawAttributes;
    bool selfClosing = false;
    for (;;) {
      SkipSpace();
      if (pos_ >= text_.size()) return false;
      if (text_[pos_] == u'>') {
        ++pos_;
        break;
      }
      if (text_[pos_] == u'/') {
        if (pos_ + 1 >= text_.size() || text_[pos_ + 1] != u'>') return false;
        pos_ += 2;
        selfClosing = true;
        break;
      }
      std::u16string name = Name();
      SkipSpace();
      if (name.empty() || pos_ >= text_.size() || text_[pos_] != u'=') return false;
      ++pos_;
      SkipSpace();
      if (pos_ >= text_.size() || (text_[pos_] != u'"' && text_[pos_] != u'\'')) return false;
      // The value runs to the same kind of quote, so the other kind may appear inside it.
      const char16_t quote = text_[pos_++];
      const std::size_t end = text_.find(quote, pos_);
      if (end == std::u16string::npos) return false;
      std::u16string value;
      if (!Decode(text_.substr(pos_, end - pos_), value)) return false;
      pos_ = end + 1;
      if (name == u"xmlns") {
        scope.namespaces[u""] = value;
      } else if (name.starts_with(u"xmlns:")) {
        scope.namespaces[name.substr(6)] = value;
      } else {
        rawAttributes.emplace_back(std::move(name), std::move(value));
      }
    }
    // Pushed before any lookup, because an element's declarations already apply to its own name
    // and attributes.
    scopes_.push_back(std::move(scope));
    const Scope& current = scopes_.back();

    std::vector<std::u16string> storage;  // keeps attribute URIs and names alive
    // Two strings for each attribute. Without the reserve, growth would move the strings and leave
    // references and views to the earlier ones dangling.
    storage.reserve(rawAttributes.size() * 2);
    std::vector<XmlAttribute> attributes;
    for (const auto& [qname, value] : rawAttributes) {
      std::u16string prefix, local, uri;
      SplitQName(qname, prefix, local);
      // The default namespace does not apply to attributes, so one without a prefix keeps an empty
      // URI.
      if (!prefix.empty() && !Lookup(prefix, uri)) return false;
      storage.push_back(std::move(uri));
      const std::u16string& uriRef = storage.back();
      storage.push_back(std::move(local));
      attributes.push_back(XmlAttribute{uriRef, storage.back(), value});
    }
    std::u16string prefix, local, uri;
    SplitQName(current.qname, prefix, local);
    if (!Lookup(prefix, uri) || !sink_.StartElement(uri, local, attributes)) return false;
    // A self-closing element yields the same two events as a start and end tag pair.
    if (selfClosing) return CloseElement();
    return true;
  }

  bool EndTag() {
    pos_ += 2;
    const std::u16string qname = Name();
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != u'>') return false;
    ++pos_;
    // The size is tested first, so an end tag is never compared with the base entry.
    if (scopes_.size() == 1 || scopes_.back().qname != qname) return false;
    return CloseElement();
  }

  bool CloseElement() {
    std::u16string prefix, local, uri;
    SplitQName(scopes_.back().qname, prefix, local);
    // Must come before the pop, since the prefix may be declared on this very element.
    if (!Lookup(prefix, uri)) return false;
    scopes_.pop_back();
    return sink_.EndElement(uri, local);
  }

  std::u16string text_;
  // Not owned; the caller of Run keeps it and can read its results afterwards.
  XmlEventSink& sink_;
  std::size_t pos_ = 0;
  std::vector<Scope> scopes_;
};

}  // namespace zantu::testing
