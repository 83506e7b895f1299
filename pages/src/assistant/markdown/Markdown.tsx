import type { ReactNode } from "react";
import { classes } from "../../ui/classes";
import { Stamp } from "../../ui/Stamp";
import { type Block, parseMarkdown, type Span } from "./parse";
import "./prose.css";

type Seek = (seconds: number) => void;

export function Markdown({ text, onSeek }: { text: string; onSeek: Seek }) {
  return (
    <div className="prose">
      {parseMarkdown(text).map((block, index) => (
        <BlockView key={index} block={block} onSeek={onSeek} />
      ))}
    </div>
  );
}

const startsWithStamp = (spans: Span[]) => spans[0]?.kind === "stamp";

function BlockView({ block, onSeek }: { block: Block; onSeek: Seek }) {
  if (block.kind === "hr") return <hr />;
  if (block.kind === "list") {
    const List = block.start === undefined ? "ul" : "ol";
    return (
      <List start={block.start} className={classes(block.items.every(startsWithStamp) && "timeline")}>
        {block.items.map((item, index) => (
          <li key={index} className={classes(startsWithStamp(item) && "ts-item")}>
            {inline(item, onSeek)}
          </li>
        ))}
      </List>
    );
  }
  if (block.kind === "table") {
    const [header, ...body] = block.rows.map((cells, row) => {
      const Cell = row === 0 ? "th" : "td";
      return (
        <tr key={row}>
          {cells.map((cell, column) => (
            <Cell key={column}>{inline(cell, onSeek)}</Cell>
          ))}
        </tr>
      );
    });
    return (
      <div className="prose-table">
        <table>
          <thead>{header}</thead>
          <tbody>{body}</tbody>
        </table>
      </div>
    );
  }
  return <block.kind>{inline(block.spans, onSeek)}</block.kind>;
}

function inline(spans: Span[], onSeek: Seek): ReactNode[] {
  return spans.map((span, index) => {
    if (span.kind === "strong") return <strong key={index}>{inline(span.spans, onSeek)}</strong>;
    if (span.kind === "code") return <code key={index}>{span.text}</code>;
    if (span.kind !== "stamp") return span.text;
    return (
      <Stamp key={index} onClick={() => onSeek(span.seconds)}>
        {span.text}
      </Stamp>
    );
  });
}
