# Exchange document for the fornecedor (troca3_troca): one row per line of the
# exchange on screen, each repeating its header, the notes X1 and the shop's header n1..n4.
caption "Troca com Fornecedor" number=CODIGO
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=58
field n1 x=0 y=0 w=190 h=7 size=13 bold align=center
field n2 x=0 y=7 w=190 h=5 align=center
field n3 x=0 y=12 w=190 h=5 align=center
field n4 x=0 y=17 w=190 h=5 align=center
line x=0 y=23 w=190 h=0 pen=0.3
text "TROCA Nº {CODIGO} - FORNECEDOR" x=0 y=25 w=130 h=6 size=11 bold
text "Data: {a3}" x=130 y=25 w=60 h=6 align=right
text "Fornecedor: {a1}    CNPJ: {a2}" x=0 y=32 w=190 h=5
text "{a4} - {a5}/{a6}  CEP {a7}" x=0 y=37 w=190 h=5
text "Cliente: {a9}    Posição: {a8}" x=0 y=42 w=190 h=5
text "Nota de compra: {a10}    Nota de venda: {a11}" x=0 y=47 w=190 h=5
text "Descrição" x=0 y=53 w=80 h=5 bold
text "Código" x=82 y=53 w=25 h=5 bold
text "Número de série" x=108 y=53 w=40 h=5 bold
text "Observações" x=150 y=53 w=40 h=5 bold

detail height=5
field a12 x=0 y=0 w=80 h=5 title=Descricao
field a13 x=82 y=0 w=25 h=5 title=Codigo
field a14 x=108 y=0 w=40 h=5 title=Serie
field a15 x=150 y=0 w=40 h=5 title=Observacoes

reportFooter height=40
text "Observações: {a16}" x=0 y=2 w=190 h=8 wrap
text "{X1}" x=0 y=11 w=190 h=12 wrap
line x=20 y=32 w=60 h=0 pen=0.2
text "Assinatura" x=20 y=33 w=60 h=5 align=center
