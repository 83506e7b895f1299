import { Highlight } from "../ui/Highlight";
import { useTitleTranslation } from "../ui/titleTranslation";
import "./TranslatedTitle.css";

/** The translated title with the original below it, or the original alone. */
export function TranslatedTitle({
  title,
  terms = [],
}: {
  title: string;
  /** The words to highlight. */
  terms?: string[];
}) {
  const translation = useTitleTranslation(title);
  return (
    <span className="translated-title">
      <strong className="line-clamp">
        <Highlight text={translation ?? title} terms={terms} />
      </strong>
      {translation && (
        <small className="ellipsis muted">
          <Highlight text={title} terms={terms} />
        </small>
      )}
    </span>
  );
}
