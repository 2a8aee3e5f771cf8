CREATE TABLE tabDIYTable18 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F201 varchar(30) NULL,
	F202 nvarchar(50) NULL,
	F203 int NULL,
	F204 nvarchar(20) NULL,
	F205 datetime NULL
)

Create CLUSTERED Index tabDIYTable18_ID on tabDIYTable18(ID,iOrd)
