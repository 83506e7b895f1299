/** A show's title without the tag line that so many carry. */
export function shortTitle(title: string): string {
  const [head = ""] = title.split(/[:：|｜—–]| - /, 1);
  const name = head
    .trim()
    .replace(/^["“”]|["“”]$/g, "")
    .trim();
  return name.length < 2 ? title : name;
}
