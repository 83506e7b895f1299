import { ChevronDown } from "lucide-react";
import { useCallback, useMemo, useState } from "react";
import { api } from "../bridge/api";
import type { Episode } from "../bridge/records";
import { isChineseInterface } from "../i18n/language";
import { translate } from "../i18n/translate";
import { seekInEpisode } from "../player/playback";
import { readJsonBlob } from "../state/storage";
import { Button } from "../ui/Button";
import { ExternalLink } from "../ui/ExternalLink";
import { Stamp } from "../ui/Stamp";
import { isMostlyChinese, plainText, splitParagraphs } from "../ui/text";
import { useParagraphTranslations } from "../ui/titleTranslation";
import { useAnswer } from "../ui/useAnswer";
import { matchingTranslation, mayHaveFullerNotes, type NotePiece, type NotesTranslation, notePieces } from "./notes";
import "./ShowNotes.css";

interface Props {
  episode: Episode;
  /** The episode in the chosen medium, for the times to play. */
  served: Episode;
}

export function ShowNotes({ episode, served }: Props) {
  const notes = useNotes(episode);
  const text = useMemo(() => plainText(notes), [notes]);
  const { translation, fetching } = useTranslation(episode.id, notes, text);
  const [open, setOpen] = useState(true);
  const [showsOriginal, setShowsOriginal] = useState(false);
  if (!text) return null;

  const paragraphs = translation && !showsOriginal ? translation.paragraphs : splitParagraphs(text);
  return (
    <section className="show-notes" data-quotable>
      <button
        type="button"
        className="show-notes-toggle section-title"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {translate("本集简介")}
        <ChevronDown size={15} />
      </button>
      {open && translation && (
        <div className="row">
          <small className="muted">
            {translation.by ? translate("{name} 翻译", { name: translation.by }) : translate("谷歌翻译")}
          </small>
          <Button small variant="link" onClick={() => setShowsOriginal(!showsOriginal)}>
            {translate(showsOriginal ? "看中文" : "原文")}
          </Button>
        </div>
      )}
      {open && (
        <div className="show-notes-text">
          {fetching && <p className="muted">{translate("正在翻译…")}</p>}
          {paragraphs.map((paragraph, index) => (
            <Paragraph key={index} text={paragraph} episode={served} />
          ))}
        </div>
      )}
    </section>
  );
}

function useNotes(episode: Episode) {
  const fetchFuller = useCallback(
    async () => (mayHaveFullerNotes(episode) ? api.fullNotes(episode.id) : null),
    [episode],
  );
  return useAnswer(fetchFuller) ?? episode.notes ?? "";
}

/** The translation stored with the episode, else the machine's. */
function useTranslation(
  episodeId: string,
  notes: string,
  text: string,
): { translation?: NotesTranslation; fetching?: boolean } {
  const blob = useAnswer(useCallback(() => readJsonBlob(episodeId, "notes-zh").catch(() => null), [episodeId]));
  const stored = matchingTranslation(blob, notes);
  const { paragraphs, fetching } = useParagraphTranslations(text, blob !== undefined && !stored);
  if (!isChineseInterface() || isMostlyChinese(text)) return {};
  return { translation: stored ?? (paragraphs && { paragraphs }), fetching };
}

function Paragraph({ text, episode }: { text: string; episode: Episode }) {
  return (
    <p>
      {notePieces(text).map((piece, index) => (
        <Piece key={index} piece={piece} episode={episode} />
      ))}
    </p>
  );
}

function Piece({ piece, episode }: { piece: NotePiece; episode: Episode }) {
  if (piece.kind === "link") return <ExternalLink href={piece.address}>{piece.text}</ExternalLink>;
  if (piece.kind === "stamp") return <Stamp onClick={() => seekInEpisode(episode, piece.seconds)}>{piece.text}</Stamp>;
  return piece.text;
}
