# The consignment printout, one row per line of IMPEDI_PEDIDO.
caption "Consignação" number=Codigo
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=62
field NOME x=0 y=0 w=130 h=6 size=12 bold
field FONE x=0 y=6 w=130 h=4
field END x=0 y=10 w=130 h=4
field CIDADE x=0 y=14 w=130 h=4
field CNPJ x=0 y=18 w=130 h=4
field PP x=130 y=0 w=60 h=6 size=12 bold align=right
field Codigo x=130 y=6 w=60 h=6 size=12 bold align=right
field A3 x=130 y=12 w=60 h=4 align=right
line x=0 y=23 w=190 h=0 pen=0.3
text "Vendedor:" x=0 y=25 w=22 h=4 bold
field A1 x=23 y=25 w=110 h=4
text "CPF:" x=135 y=25 w=12 h=4 bold
field A24 x=148 y=25 w=42 h=4
text "Endereço:" x=0 y=30 w=22 h=4 bold
field A9 x=23 y=30 w=80 h=4
field A11 x=104 y=30 w=40 h=4
text "IE/RG:" x=145 y=30 w=14 h=4 bold
field A25 x=160 y=30 w=30 h=4
text "Cidade:" x=0 y=35 w=22 h=4 bold
field A12 x=23 y=35 w=60 h=4
field A13 x=84 y=35 w=10 h=4
text "Telefone:" x=95 y=35 w=20 h=4 bold
field A4 x=116 y=35 w=35 h=4
field A6 x=152 y=35 w=38 h=4
text "Posição:" x=0 y=40 w=22 h=4 bold
field A22 x=23 y=40 w=60 h=4
text "Data para acerto:" x=95 y=40 w=35 h=4 bold
field A19 x=131 y=40 w=59 h=4
line x=0 y=46 w=190 h=0 pen=0.3
text "Qtda." x=0 y=48 w=15 h=4 bold
text "Código" x=16 y=48 w=22 h=4 bold
text "Descrição do Produto" x=39 y=48 w=90 h=4 bold
text "Unid." x=130 y=48 w=12 h=4 bold
text "Vlr.Unit." x=143 y=48 w=22 h=4 bold align=right
text "Sub.Total" x=166 y=48 w=24 h=4 bold align=right
line x=0 y=53 w=190 h=0 pen=0.2

detail height=5
field P1 x=0 y=0 w=15 h=5
field P2 x=16 y=0 w=22 h=5
field P3 x=39 y=0 w=90 h=5
field P4 x=130 y=0 w=12 h=5
field P6 x=143 y=0 w=22 h=5 align=right
field P7 x=166 y=0 w=24 h=5 align=right

reportFooter height=70
line x=0 y=1 w=190 h=0 pen=0.3
text "Total produtos:" x=120 y=3 w=40 h=4 bold
field A39 x=161 y=3 w=29 h=4 align=right
text "Desconto:" x=120 y=8 w=40 h=4 bold
field A42 x=161 y=8 w=29 h=4 align=right
text "Acréscimo:" x=120 y=13 w=40 h=4 bold
field A44 x=161 y=13 w=29 h=4 align=right
text "TOTAL:" x=120 y=18 w=40 h=5 bold
field A45 x=161 y=18 w=29 h=5 bold align=right
text "Observações:" x=0 y=3 w=30 h=4 bold
field A36 x=0 y=8 w=115 h=14 wrap
text "CONDIÇÃO DA CONSIGNAÇÃO:" x=0 y=25 w=100 h=4 bold
field CC1 x=0 y=30 w=190 h=4
field CC2 x=0 y=34 w=190 h=4
field CC3 x=0 y=38 w=190 h=4
field CC4 x=0 y=42 w=190 h=4
field CC5 x=0 y=46 w=190 h=4
field CC6 x=0 y=50 w=190 h=4
field CC7 x=0 y=54 w=190 h=4
field CC8 x=0 y=58 w=190 h=4
line x=0 y=66 w=80 h=0 pen=0.2
text "Assinatura" x=0 y=67 w=80 h=3 size=7 align=center
