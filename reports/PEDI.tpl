# Quote, order and proposal, full sheet. Rows: one per item line of IMPEDI_PEDIDO,
# the document's header repeated on every row (Codigo, PP title, NOME company,
# END phones and site, FONE address, CIDADE document numbers, A1.. customer,
# A39..A45 totals, P1..P7 the line).
caption "Orçamento / Pedido" number=Codigo
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

groupHeader field=Codigo height=62
text "{NOME}" x=0 y=0 w=130 h=6 size=13 bold
text "{END}" x=0 y=6 w=130 h=4.5
text "{FONE}" x=0 y=10.5 w=130 h=4.5
text "{CIDADE}" x=0 y=15 w=130 h=4.5
text "{PP}" x=130 y=0 w=60 h=7 size=13 bold align=right
text "Nº {Codigo}" x=130 y=7 w=60 h=5 size=11 bold align=right
text "Data: {A3}" x=130 y=12 w=60 h=5 align=right
line x=0 y=21 w=190 h=0 pen=0.3
text "{A10} {A1}" x=0 y=23 w=130 h=5 bold
text "Fantasia: {A2}" x=130 y=23 w=60 h=5
text "Endereço: {A9}  {A11}" x=0 y=28 w=130 h=4.5
text "Cidade: {A12} - {A13}  CEP: {A14}" x=130 y=28 w=60 h=4.5
text "Telefone: {A4}   Fax: {A6}   Contato: {A8}" x=0 y=32.5 w=190 h=4.5
# The customer's documents by its kind: a company's CNPJ and state registration,
# a person's CPF and identity card; a document the customer lacks is left out.
text "CNPJ: {A23}" x=0 y=37 w=60 h=4.5 when=A23
text "I.E.: {A25}" x=62 y=37 w=80 h=4.5 when="A23 A25"
text "CPF: {A24}" x=0 y=37 w=60 h=4.5 when=A24 unless=A23
text "RG: {A25}" x=62 y=37 w=80 h=4.5 when=A25 unless=A23
text "Posição: {A22}" x=0 y=41.5 w=190 h=4.5
line x=0 y=47 w=190 h=0 pen=0.3
text "QTDA" x=0 y=49 w=16 h=5 bold
text "CÓDIGO" x=17 y=49 w=28 h=5 bold
text "DESCRIÇÃO DO PRODUTO" x=46 y=49 w=90 h=5 bold
text "UNID." x=137 y=49 w=12 h=5 bold
text "VLR.UNIT." x=150 y=49 w=20 h=5 bold align=right
text "SUB TOTAL" x=171 y=49 w=19 h=5 bold align=right
line x=0 y=55 w=190 h=0 pen=0.2

detail height=5
field P1 x=0 y=0 w=16 h=5
field P2 x=17 y=0 w=28 h=5
field P3 x=46 y=0 w=90 h=5
field P4 x=137 y=0 w=12 h=5
field P6 x=150 y=0 w=20 h=5 align=right
field P7 x=171 y=0 w=19 h=5 align=right

groupFooter field=Codigo height=62
line x=0 y=1 w=190 h=0 pen=0.3
text "Total produtos: {A39}" x=110 y=3 w=80 h=5 align=right
text "Desconto ({A41} %): {A42}" x=110 y=8 w=80 h=5 align=right
text "Acréscimo ({A43} %): {A44}" x=110 y=13 w=80 h=5 align=right
text "TOTAL: {A45}" x=110 y=18 w=80 h=6 size=11 bold align=right
text "Cond. pagamento: {A15}" x=0 y=3 w=108 h=5
text "Prazo de entrega: {A19}" x=0 y=8 w=108 h=5
text "Garantia: {A38}" x=0 y=13 w=108 h=5
text "Transporte: {A37}" x=0 y=18 w=108 h=5
text "Observações: {A36}" x=0 y=26 w=190 h=20 wrap
text "Vendedor / atendente: {A18}" x=0 y=50 w=190 h=5

pageFooter height=6
text "Página {page} de {pages}" x=140 y=0 w=50 h=5 align=right
