import DOMPurify from "dompurify";

const allowed = "p h2 h3 h4 blockquote ul ol li strong em b i a br hr span aside figure figcaption code pre".split(" ");
const removedWithContent = "script style iframe button form input svg img video audio".split(" ");
const spokenBlocks = "p, h2, h3, h4, li, blockquote";

/** An article from outside as text, its structure, web links and timestamps: nothing that runs or loads. */
export function cleanArticle(html: string): DocumentFragment {
  const article =
    DOMPurify.sanitize(html, {
      ALLOWED_TAGS: allowed,
      FORBID_CONTENTS: removedWithContent,
      ALLOWED_ATTR: ["href", "data-t"],
      ALLOW_DATA_ATTR: false,
      ALLOW_ARIA_ATTR: false,
      RETURN_DOM_FRAGMENT: true,
    }) ?? new DocumentFragment();
  for (const element of article.querySelectorAll("[href]")) {
    if (element.localName !== "a" || !/^https?:\/\//i.test(element.getAttribute("href") ?? ""))
      element.removeAttribute("href");
  }
  for (const element of article.querySelectorAll("[data-t]")) {
    if (/^[\d:]+$/.test(element.getAttribute("data-t") ?? "")) element.className = "ts";
    else element.removeAttribute("data-t");
  }
  return article;
}

/** A line a block, without the timestamps. A block inside another is read once. */
export function spokenArticle(html: string): string {
  const article = cleanArticle(html);
  for (const stamp of article.querySelectorAll("[data-t]")) stamp.remove();
  const blocks = [...article.querySelectorAll(spokenBlocks)];
  for (const block of blocks) {
    block.prepend("\n");
    block.append("\n");
  }
  return blocks
    .filter((block) => !block.parentElement?.closest(spokenBlocks))
    .map((block) => block.textContent)
    .join("")
    .replace(/\s*\n\s*/g, "\n")
    .trim();
}
